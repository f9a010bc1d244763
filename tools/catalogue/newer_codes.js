// Airports whose ICAO code changed after the packaged airport data was
// made: the code the catalogue uses -> the former code the data still lists
// the airport under. That row stands for the airport (its country and
// position); the generator fails once the data knows the new code.
module.exports = {
  SPJC: 'SPIM',  // Lima, Jorge Chávez
  MGMM: 'MGTK',  // Flores, Mundo Maya
};
