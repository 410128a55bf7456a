export default [{ name: "transparent.png", width: 8, height: 8, svg: "", file: true, sheet: "Generic" }];
