// What a reader of an HTML report would see, measured in the page: the
// marks of each chart, what lies outside its chart or on other text, and
// the colours of every piece of text shown with the background behind it.
(() => {
  const box = (element) => element.getBoundingClientRect();
  const outside = (inner, outer) =>
    inner.left < outer.left - 0.5 || inner.right > outer.right + 0.5 ||
    inner.top < outer.top - 0.5 || inner.bottom > outer.bottom + 0.5;
  const meet = (a, b) =>
    a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
  const result = {
    scripts: document.querySelectorAll("script").length,
    runs: document.querySelectorAll("svg.runs-chart .run").length,
    flagged: document.querySelectorAll("svg.runs-chart .run.flagged").length,
    warmups: document.querySelectorAll("svg.runs-chart .warmup").length,
    interruptions: document.querySelectorAll("svg.runs-chart line.interruption").length,
    points: [...document.querySelectorAll("svg.distribution-chart g.sample")].map((g) => g.querySelectorAll(".point").length),
    cpuMedians: document.querySelectorAll("svg.cpu-chart .cpu-median").length,
    fastest: document.querySelectorAll("svg.cpu-chart .cpu-median.fastest").length,
    slower: document.querySelectorAll("svg.cpu-chart .cpu-median.slower").length,
    ratios: document.querySelectorAll("svg.ratio-chart .ratio").length,
    charts: [...document.querySelectorAll("svg")].map((svg) => svg.getAttribute("class")),
    titled: [...document.querySelectorAll("svg")].every((svg) =>
      svg.querySelector(":scope > title") && svg.querySelector(":scope > desc")),
    outside: [],
    overlaps: [],
    texts: [],
    text: document.body.innerText,
    title: document.title,
    pageOverflows: document.documentElement.scrollWidth > document.documentElement.clientWidth + 1,
    clipped: [...document.querySelectorAll(".scroll")].filter((e) => e.scrollWidth > e.clientWidth + 1).length,
  };
  for (const svg of document.querySelectorAll("svg")) {
    const plot = box(svg.querySelector(".plot-area"));
    const chart = box(svg);
    for (const mark of svg.querySelectorAll(".run, .warmup, .point, .cpu-median, .ratio, .at-once-median, .alone-median"))
      if (outside(box(mark), plot)) result.outside.push(svg.getAttribute("class") + ": " + mark.textContent);
    const labels = [...svg.querySelectorAll("text")].filter((t) => t.textContent.trim());
    for (const label of labels)
      if (outside(box(label), chart)) result.outside.push(svg.getAttribute("class") + ": text " + label.textContent);
    for (let i = 0; i < labels.length; ++i)
      for (let j = i + 1; j < labels.length; ++j)
        if (meet(box(labels[i]), box(labels[j])))
          result.overlaps.push(labels[i].textContent + " / " + labels[j].textContent);
  }
  // Every element with text of its own that is drawn: its colour (the fill
  // of SVG text) and the first opaque background behind it.
  const background = (element) => {
    for (let e = element; e; e = e.parentElement) {
      const colour = getComputedStyle(e).backgroundColor;
      if (!/rgba\(.*,\s*0\)$/.test(colour) && colour !== "transparent") return colour;
    }
    return "rgb(255, 255, 255)";
  };
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const seen = new Set();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.textContent.trim() || seen.has(element)) continue;
    if (element.closest("title, desc, style") || element.getClientRects().length === 0) continue;
    seen.add(element);
    const style = getComputedStyle(element);
    const svgText = element instanceof SVGElement;
    result.texts.push({
      text: node.textContent.trim().slice(0, 60),
      colour: svgText ? style.fill : style.color,
      background: background(element),
    });
  }
  return result;
})()
