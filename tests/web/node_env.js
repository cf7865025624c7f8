// The test programs under node read their settings (SDL's drivers, the
// folders) from the environment the test runner gives them, as on a computer.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  Object.assign(ENV, process.env);
});
