// The catalogue generator's checks of the curated city list, on a few
// airport rows of our own: run by CTest as `node --test`.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { distanceKm, indexAirports, checkCity, checkCatalogue } =
  require(path.join(__dirname, '..', '..', '..', 'tools', 'catalogue', 'checks'));

const airports = indexAirports([
  { icao: 'SAAR', name: 'Islas Malvinas Airport', country: 'Argentina', latitude: -32.904, longitude: -60.785 },
  { icao: 'SCEL', name: 'Arturo Merino Benítez', country: 'Chile', latitude: -33.393, longitude: -70.786 },
  { icao: 'SPIM', name: 'Jorge Chávez', country: 'Peru', latitude: -12.022, longitude: -77.114 },
  { icao: 'SANO', name: 'A row without a position', country: 'Argentina', latitude: null, longitude: null },
]);
const newerCodes = { SPJC: 'SPIM' };
const argentina = { country: 'Argentina', airportCountry: 'Argentina' };
const peru = { country: 'Perú', airportCountry: 'Peru' };

test('one degree of latitude is about 111 km', () => {
  assert.ok(Math.abs(distanceKm(-33, -60, -34, -60) - 111.2) < 0.1);
  assert.strictEqual(distanceKm(10, 20, 10, 20), 0);
});

test('a city passes or fails for the reason its line gives', () => {
  const cases = [
    // [what, country, entry, the problem (a piece of it), or null when it passes]
    ['an airport next to the city', argentina, { city: 'Rosario', lat: -32.95, lon: -60.64, icao: 'SAAR' }, null],
    ['no airport: Open-Meteo', argentina, { city: 'Funes', lat: -32.92, lon: -60.81 }, null],
    ['a code newer than the data', peru, { city: 'Lima', lat: -12.04, lon: -77.03, icao: 'SPJC' }, null],
    ['a far airport with its reason', argentina,
      { city: 'Córdoba', lat: -31.41, lon: -64.18, icao: 'SAAR', farOk: 'the only one reporting' }, null],
    ['an airport of another country', argentina,
      { city: 'Mendoza', lat: -32.89, lon: -68.83, icao: 'SCEL' }, 'lies in Chile, not Argentina'],
    ['an airport too far away', argentina,
      { city: 'Córdoba', lat: -31.41, lon: -64.18, icao: 'SAAR' }, 'it needs farOk'],
    ['a reason where none is needed', argentina,
      { city: 'Rosario', lat: -32.95, lon: -60.64, icao: 'SAAR', farOk: 'far' }, 'drop farOk'],
    ['an empty reason', argentina,
      { city: 'Córdoba', lat: -31.41, lon: -64.18, icao: 'SAAR', farOk: ' ' }, 'farOk must say why'],
    ['a reason without an airport', argentina, { city: 'Funes', lat: -32.92, lon: -60.81, farOk: 'x' },
      'farOk without an airport'],
    ['an unknown code', argentina, { city: 'Rosario', lat: -32.95, lon: -60.64, icao: 'SAXX' },
      'SAXX is not in the airport data'],
    ['a listed airport without a position', argentina, { city: 'Chilecito', lat: -29.16, lon: -67.5, icao: 'SANO' },
      'SANO is not in the airport data'],
    ['a code not in ICAO form', argentina, { city: 'Rosario', lat: -32.95, lon: -60.64, icao: 'saar' },
      'bad ICAO code'],
    ['no position', argentina, { city: 'Rosario', icao: 'SAAR' }, "needs the city's lat and lon"],
    ['a latitude out of range', argentina, { city: 'Rosario', lat: -132.95, lon: -60.64 }, "needs the city's lat"],
    ['a misspelt field', argentina, { city: 'Rosario', lat: -32.95, lon: -60.64, icao: 'SAAR', farok: 'x' },
      'unknown field "farok"'],
    ['a name with a comma', argentina, { city: 'Rosario, Santa Fe', lat: -32.95, lon: -60.64 },
      'cannot stand in a catalogue line'],
  ];
  for (const [what, country, entry, problem] of cases) {
    const result = checkCity(country, entry, airports, newerCodes);
    if (problem === null) {
      assert.deepStrictEqual(result.problems, undefined, what);
      assert.strictEqual(result.place.city, entry.city, what);
    } else {
      assert.ok(result.problems && result.problems.some((p) => p.includes(problem)),
                `${what}: ${JSON.stringify(result.problems)}`);
    }
  }
});

test('a newer code takes the position of the row the data still lists', () => {
  const { place } = checkCity(peru, { city: 'Lima', lat: -12.04, lon: -77.03, icao: 'SPJC' }, airports, newerCodes);
  assert.strictEqual(place.icao, 'SPJC');
  assert.deepStrictEqual([place.airport.lat, place.airport.lon], [-12.022, -77.114]);
});

test('the whole list: every problem is told, duplicates and stale newer codes too', () => {
  const countries = [
    { ...argentina, cities: [
      { city: 'Rosario', lat: -32.95, lon: -60.64, icao: 'SAAR' },
      { city: 'Rosario', lat: -32.95, lon: -60.64, icao: 'SAAR' },
      { city: 'Mendoza', lat: -32.89, lon: -68.83, icao: 'SCEL' },
    ] },
    { ...argentina, cities: [{ city: 'Funes', lat: -32.92, lon: -60.81 }] },
  ];
  const { problems } = checkCatalogue(countries, airports, { SAAR: 'SANT', SPJC: 'SPXX' });
  for (const expected of ['SAAR is in the airport data now', 'SPXX is not in the airport data either',
                          'Rosario twice in Argentina', 'lies in Chile', 'Argentina listed twice']) {
    assert.ok(problems.some((p) => p.includes(expected)), `${expected}: ${JSON.stringify(problems)}`);
  }
  const good = checkCatalogue([{ ...peru, cities: [{ city: 'Lima', lat: -12.04, lon: -77.03, icao: 'SPJC' }] }],
                              airports, newerCodes);
  assert.deepStrictEqual(good.problems, []);
  assert.deepStrictEqual(good.countries.map((c) => [c.country, c.places.map((p) => p.city)]), [['Perú', ['Lima']]]);
});
