/* Preloaded into a Qt program under X11: notes the moment the program first
 * sends window contents to the X server, that is its first painted frame,
 * in CLOCK_MONOTONIC nanoseconds, to the file named by FIRST_FRAME_FILE. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct { unsigned int sequence; } cookie_t;
typedef struct connection connection_t;

static int noted;

/* The X libraries come in with Qt's platform plugin, which is opened in a
 * scope of its own, out of RTLD_NEXT's reach: look the real functions up in
 * the libraries themselves. */
static void *real(const char *library, const char *name)
{
    void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        handle = dlopen(library, RTLD_LAZY);
    return handle ? dlsym(handle, name) : NULL;
}

static void note_first_frame(void)
{
    if (noted)
        return;
    noted = 1;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char *path = getenv("FIRST_FRAME_FILE");
    if (!path)
        return;
    FILE *file = fopen(path, "w");
    if (!file)
        return;
    fprintf(file, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fclose(file);
}

cookie_t xcb_shm_put_image(connection_t *c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                           uint16_t total_height, uint16_t src_x, uint16_t src_y, uint16_t src_width,
                           uint16_t src_height, int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                           uint8_t send_event, uint32_t shmseg, uint32_t offset)
{
    static cookie_t (*next)(connection_t *, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                            uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    if (!next)
        *(void **)&next = real("libxcb-shm.so.0", "xcb_shm_put_image");
    cookie_t cookie = next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x,
                           dst_y, depth, format, send_event, shmseg, offset);
    note_first_frame();
    return cookie;
}

cookie_t xcb_put_image(connection_t *c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width,
                       uint16_t height, int16_t dst_x, int16_t dst_y, uint8_t left_pad, uint8_t depth,
                       uint32_t data_len, const uint8_t *data)
{
    static cookie_t (*next)(connection_t *, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t,
                            uint8_t, uint8_t, uint32_t, const uint8_t *);
    if (!next)
        *(void **)&next = real("libxcb.so.1", "xcb_put_image");
    cookie_t cookie = next(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
    note_first_frame();
    return cookie;
}
