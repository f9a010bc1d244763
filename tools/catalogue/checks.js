// The checks the catalogue generator makes of the curated city list, kept
// apart from generate.js and free of npm packages so that a test can run
// them on a handful of airport rows of its own.
'use strict';

// An airport farther than this from its city needs a stated reason
// (`farOk`): past it, the airport's weather is seldom the city's.
const kMaxAirportKm = 40;

const kCityFields = new Set(['city', 'lat', 'lon', 'icao', 'farOk']);

// Great-circle distance on a sphere of the Earth's mean radius.
function distanceKm(lat1, lon1, lat2, lon2) {
  const rad = Math.PI / 180;
  const a = Math.sin(((lat2 - lat1) * rad) / 2) ** 2 +
            Math.cos(lat1 * rad) * Math.cos(lat2 * rad) * Math.sin(((lon2 - lon1) * rad) / 2) ** 2;
  return 2 * 6371 * Math.asin(Math.min(1, Math.sqrt(a)));
}

const isLatitude = (value) => Number.isFinite(value) && Math.abs(value) <= 90;
const isLongitude = (value) => Number.isFinite(value) && Math.abs(value) <= 180;

// Why a name cannot stand in a catalogue line, or null: a comma ends the
// name, and "*" and ">" mark the block end and country lines.
function nameProblem(what, name) {
  if (typeof name !== 'string' || !name || name !== name.trim() || /[,\r\n*>]/.test(name)) {
    return `${what} "${name}" cannot stand in a catalogue line`;
  }
  return null;
}

// The airport rows by ICAO code; rows without coordinates cannot be checked
// and are left out.
function indexAirports(rows) {
  const byCode = new Map();
  for (const row of rows) {
    if (row.icao && Number.isFinite(row.latitude) && Number.isFinite(row.longitude)) {
      byCode.set(row.icao, row);
    }
  }
  return byCode;
}

// What is wrong with the table of codes newer than the airport data: a new
// code the data now lists (the line is no longer needed), or a former code
// it does not list.
function newerCodeProblems(newerCodes, airportsByCode) {
  const problems = [];
  for (const [code, listedAs] of Object.entries(newerCodes)) {
    if (airportsByCode.has(code)) problems.push(`${code} is in the airport data now: drop it from the newer codes`);
    if (!airportsByCode.has(listedAs)) problems.push(`${code}: ${listedAs} is not in the airport data either`);
  }
  return problems;
}

// Checks one city of a country block and gives what the generator writes
// for it, or the problems found. `country` is {country, airportCountry}:
// the catalogue's name and the airport data's name for it.
function checkCity(country, entry, airportsByCode, newerCodes) {
  const where = `${entry.city} (${country.country})`;
  const problems = [];
  const named = nameProblem('city', entry.city);
  if (named) problems.push(named);
  for (const field of Object.keys(entry)) {
    if (!kCityFields.has(field)) problems.push(`${where}: unknown field "${field}"`);
  }
  if (!isLatitude(entry.lat) || !isLongitude(entry.lon)) {
    problems.push(`${where}: needs the city's lat and lon in degrees`);
  }
  if (entry.farOk !== undefined && (typeof entry.farOk !== 'string' || !entry.farOk.trim())) {
    problems.push(`${where}: farOk must say why`);
  }
  if (entry.icao === undefined) {
    if (entry.farOk !== undefined) problems.push(`${where}: farOk without an airport`);
    return problems.length ? { problems } : { place: { city: entry.city, lat: entry.lat, lon: entry.lon } };
  }
  if (!/^[A-Z]{4}$/.test(entry.icao)) {
    problems.push(`${where}: bad ICAO code ${entry.icao}`);
    return { problems };
  }
  const listed = newerCodes[entry.icao] || entry.icao;
  const airport = airportsByCode.get(listed);
  if (!airport) {
    problems.push(`${where}: ${listed} is not in the airport data`);
    return { problems };
  }
  if (airport.country !== country.airportCountry) {
    problems.push(`${where}: ${listed} lies in ${airport.country}, not ${country.airportCountry}`);
  }
  if (problems.length) return { problems };
  const km = distanceKm(entry.lat, entry.lon, airport.latitude, airport.longitude);
  if (km > kMaxAirportKm && entry.farOk === undefined) {
    problems.push(`${where}: ${entry.icao} lies ${km.toFixed(0)} km from the city; ` +
                  `over ${kMaxAirportKm} km it needs farOk: 'why'`);
  } else if (km <= kMaxAirportKm && entry.farOk !== undefined) {
    problems.push(`${where}: ${entry.icao} lies only ${km.toFixed(0)} km away; drop farOk`);
  }
  if (problems.length) return { problems };
  return {
    place: { city: entry.city, lat: entry.lat, lon: entry.lon, icao: entry.icao,
             airport: { name: airport.name, lat: airport.latitude, lon: airport.longitude, km } },
  };
}

// Checks the whole list: country and city names, no country twice, no city
// twice in a country, every city. Gives the countries with their checked
// places, and every problem found (all of them, not only the first).
function checkCatalogue(countries, airportsByCode, newerCodes) {
  const problems = newerCodeProblems(newerCodes, airportsByCode);
  const checked = [];
  const seenCountries = new Set();
  for (const country of countries) {
    const named = nameProblem('country', country.country);
    if (named) problems.push(named);
    if (seenCountries.has(country.country)) problems.push(`${country.country} listed twice`);
    seenCountries.add(country.country);
    if (!country.airportCountry) problems.push(`${country.country}: no airportCountry`);
    if (!country.cities.length) problems.push(`${country.country} has no city`);
    const places = [];
    const seenCities = new Set();
    for (const entry of country.cities) {
      if (seenCities.has(entry.city)) problems.push(`${entry.city} twice in ${country.country}`);
      seenCities.add(entry.city);
      const result = checkCity(country, entry, airportsByCode, newerCodes);
      if (result.problems) problems.push(...result.problems);
      else places.push(result.place);
    }
    checked.push({ country: country.country, places });
  }
  return { countries: checked, problems };
}

module.exports = { kMaxAirportKm, distanceKm, indexAirports, checkCity, checkCatalogue };
