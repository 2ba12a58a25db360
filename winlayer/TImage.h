#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

// Shows a JPEG picture at its natural size at the top-left corner. The
// picture is decoded the first time the control is drawn, and the control
// then sizes itself to it.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    void setPictureResource(const QString &resourcePath);
    void setPictureData(const QByteArray &jpeg);
    const QImage &picture() const { return decoded; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void decode();

    QByteArray jpeg;
    QImage decoded;
    bool decodeTried = false;
};
