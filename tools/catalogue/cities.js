// The catalogue's countries in the order the picker lists them, each with
// the airport data's name for it (airportCountry) and its cities: the
// capital first, then by size. A country lists its capital, the capital of
// every first-level division (province, state, department, region,
// autonomous community, autonomous city) and every city of about 250,000
// people or more, a city of a metropolitan area included where it is a
// municipality of its own but not a district of the capital itself.
//
// Every city gives its own position (lat, lon: the centre, in degrees, as
// GeoNames has it), which data/wx_places.txt carries for the station. A
// city with an ICAO code takes the METAR reports of that airport: one in or
// next to the city and at its altitude, never a bigger one in another valley
// or on another plain. A city without one takes Open-Meteo's model data for
// its position: no airport near it reports, or the one near it lies too far
// below or above it, or is closed to regular traffic. The line above a pick
// says why wherever the choice is not plain. `farOk: 'why'` lets an airport
// lie more than 40 km from the city; a code the airport data does not know
// yet goes in newer_codes.js.
module.exports = [
  { country: 'Argentina', airportCountry: 'Argentina', cities: [
    { city: 'Buenos Aires', lat: -34.61, lon: -58.38, icao: 'SABE' },
    { city: 'Córdoba', lat: -31.41, lon: -64.18, icao: 'SACO' },
    { city: 'Rosario', lat: -32.95, lon: -60.64, icao: 'SAAR' },
    { city: 'Mendoza', lat: -32.89, lon: -68.83, icao: 'SAME' },
    { city: 'San Miguel de Tucumán', lat: -26.82, lon: -65.22, icao: 'SANT' },
    // La Plata's own airport, 7 km south-east of the centre.
    { city: 'La Plata', lat: -34.92, lon: -57.95, icao: 'SADL' },
    { city: 'Mar del Plata', lat: -38.00, lon: -57.56, icao: 'SAZM' },
    { city: 'Salta', lat: -24.79, lon: -65.41, icao: 'SASA' },
    // Sauce Viejo, 12 km south-west on the same river plain.
    { city: 'Santa Fe', lat: -31.65, lon: -60.71, icao: 'SAAV' },
    // Las Chacritas, 12 km south-east in the same valley.
    { city: 'San Juan', lat: -31.54, lon: -68.54, icao: 'SANU' },
    { city: 'Resistencia', lat: -27.46, lon: -58.98, icao: 'SARE' },
    { city: 'Santiago del Estero', lat: -27.80, lon: -64.26, icao: 'SANE' },
    { city: 'Corrientes', lat: -27.47, lon: -58.83, icao: 'SARC' },
    { city: 'Posadas', lat: -27.37, lon: -55.90, icao: 'SARP' },
    // El Palomar, 4 km north of the centre.
    { city: 'Morón', lat: -34.65, lon: -58.62, icao: 'SADP' },
    // SASJ lies 30 km south-east in the Perico valley, 350 m lower.
    { city: 'San Salvador de Jujuy', lat: -24.19, lon: -65.30 },
    { city: 'Bahía Blanca', lat: -38.72, lon: -62.27, icao: 'SAZB' },
    { city: 'Paraná', lat: -31.73, lon: -60.53, icao: 'SAAP' },
    { city: 'Neuquén', lat: -38.95, lon: -68.06, icao: 'SAZN' },
    { city: 'Formosa', lat: -26.18, lon: -58.17, icao: 'SARF' },
    // Felipe Varela, 15 km south-east in the same valley.
    { city: 'San Fernando del Valle de Catamarca', lat: -28.47, lon: -65.79, icao: 'SANC' },
    { city: 'San Luis', lat: -33.30, lon: -66.34, icao: 'SAOU' },
    { city: 'La Rioja', lat: -29.41, lon: -66.85, icao: 'SANL' },
    { city: 'Comodoro Rivadavia', lat: -45.86, lon: -67.50, icao: 'SAVC' },
    { city: 'Santa Rosa', lat: -36.62, lon: -64.28, icao: 'SAZR' },
    { city: 'San Carlos de Bariloche', lat: -41.15, lon: -71.31, icao: 'SAZS' },
    { city: 'Río Gallegos', lat: -51.62, lon: -69.22, icao: 'SAWG' },
    { city: 'Ushuaia', lat: -54.81, lon: -68.32, icao: 'SAWH' },
    { city: 'Viedma', lat: -40.81, lon: -63.00, icao: 'SAVV' },
    // Trelew's airport, 17 km north-west on the same valley floor; Rawson has none.
    { city: 'Rawson', lat: -43.30, lon: -65.10, icao: 'SAVT' },
  ] },
  { country: 'Bolivia', airportCountry: 'Bolivia', cities: [
    // SLLP lies on the Altiplano in El Alto, 400 m above the city in its valley.
    { city: 'La Paz', lat: -16.50, lon: -68.15 },
    // Viru Viru, 17 km north on the same plain, the city's main airport.
    { city: 'Santa Cruz de la Sierra', lat: -17.79, lon: -63.18, icao: 'SLVR' },
    { city: 'Cochabamba', lat: -17.39, lon: -66.16, icao: 'SLCB' },
    { city: 'El Alto', lat: -16.51, lon: -68.17, icao: 'SLLP' },
    // SLSU closed when Alcantarí opened, 30 km away; that one is not in the airport data.
    { city: 'Sucre', lat: -19.05, lon: -65.26 },
    { city: 'Oruro', lat: -17.98, lon: -67.15, icao: 'SLOR' },
    { city: 'Tarija', lat: -21.54, lon: -64.73, icao: 'SLTJ' },
    { city: 'Potosí', lat: -19.58, lon: -65.75, icao: 'SLPO' },
    { city: 'Trinidad', lat: -14.83, lon: -64.90, icao: 'SLTR' },
    { city: 'Cobija', lat: -11.03, lon: -68.77, icao: 'SLCO' },
  ] },
  { country: 'Chile', airportCountry: 'Chile', cities: [
    // Merino Benítez, 15 km north-west in the same basin, the city's main airport.
    { city: 'Santiago', lat: -33.46, lon: -70.65, icao: 'SCEL' },
    // SCEL lies 30 km north-west across the basin, 200 m lower.
    { city: 'Puente Alto', lat: -33.61, lon: -70.58 },
    // Cerro Moreno, 20 km north on the coast.
    { city: 'Antofagasta', lat: -23.65, lon: -70.40, icao: 'SCFA' },
    // No airport near it reports.
    { city: 'Viña del Mar', lat: -33.02, lon: -71.55 },
    // The nearest airport, SCVM, lies 17 km away.
    { city: 'Valparaíso', lat: -33.05, lon: -71.61 },
    { city: 'Talcahuano', lat: -36.72, lon: -73.12, icao: 'SCIE' },
    // Maquehue closed when La Araucanía opened, 20 km south; that one is not in the airport data.
    { city: 'Temuco', lat: -38.74, lon: -72.60 },
    // Diego Aracena, 35 km south on the coast; the city has no other.
    { city: 'Iquique', lat: -20.21, lon: -70.15, icao: 'SCDA' },
    { city: 'Concepción', lat: -36.83, lon: -73.05, icao: 'SCIE' },
    // No reports known from De la Independencia (SCRG), an air base.
    { city: 'Rancagua', lat: -34.17, lon: -70.74 },
    // No reports known from SCTL, 8 km away.
    { city: 'Talca', lat: -35.43, lon: -71.66 },
    { city: 'Arica', lat: -18.47, lon: -70.30, icao: 'SCAR' },
    { city: 'Puerto Montt', lat: -41.47, lon: -72.94, icao: 'SCTE' },
    { city: 'La Serena', lat: -29.90, lon: -71.25, icao: 'SCSE' },
    // No reports known from SCCH, 7 km away.
    { city: 'Chillán', lat: -36.61, lon: -72.10 },
    { city: 'Calama', lat: -22.46, lon: -68.92, icao: 'SCCF' },
    // Pichoy, 22 km north-east; the city's only airport.
    { city: 'Valdivia', lat: -39.81, lon: -73.25, icao: 'SCVD' },
    // Chamonate is closed to regular traffic; Desierto de Atacama lies 50 km away on the coast.
    { city: 'Copiapó', lat: -27.37, lon: -70.33 },
    { city: 'Punta Arenas', lat: -53.15, lon: -70.91, icao: 'SCCI' },
    // No reports known from Teniente Vidal (SCCY); Balmaceda lies 55 km south-east on the steppe.
    { city: 'Coyhaique', lat: -45.58, lon: -72.07 },
  ] },
  { country: 'Colombia', airportCountry: 'Colombia', cities: [
    { city: 'Bogotá', lat: 4.61, lon: -74.08, icao: 'SKBO' },
    // Alfonso Bonilla Aragón, 16 km north-east on the same valley floor.
    { city: 'Cali', lat: 3.44, lon: -76.52, icao: 'SKCL' },
    // Olaya Herrera, in the city; SKRG lies 20 km east in the Rionegro valley, 650 m higher.
    { city: 'Medellín', lat: 6.25, lon: -75.56, icao: 'SKMD' },
    { city: 'Barranquilla', lat: 10.97, lon: -74.78, icao: 'SKBQ' },
    { city: 'Cartagena de Indias', lat: 10.40, lon: -75.51, icao: 'SKCG' },
    { city: 'Cúcuta', lat: 7.89, lon: -72.51, icao: 'SKCC' },
    { city: 'Bucaramanga', lat: 7.13, lon: -73.12, icao: 'SKBG' },
    { city: 'Pereira', lat: 4.81, lon: -75.70, icao: 'SKPE' },
    { city: 'Santa Marta', lat: 11.24, lon: -74.20, icao: 'SKSM' },
    { city: 'Ibagué', lat: 4.44, lon: -75.23, icao: 'SKIB' },
    { city: 'Bello', lat: 6.34, lon: -75.56, icao: 'SKMD' },
    // SKPS lies at Chachagüí, 20 km north and 700 m lower.
    { city: 'Pasto', lat: 1.21, lon: -77.28 },
    // La Nubia, 8 km south-east of the centre at the city's altitude.
    { city: 'Manizales', lat: 5.07, lon: -75.52, icao: 'SKMZ' },
    { city: 'Neiva', lat: 2.93, lon: -75.28, icao: 'SKNV' },
    { city: 'Soledad', lat: 10.92, lon: -74.76, icao: 'SKBQ' },
    { city: 'Villavicencio', lat: 4.14, lon: -73.63, icao: 'SKVV' },
    // El Edén, 15 km south-west on the same Quindío plateau.
    { city: 'Armenia', lat: 4.53, lon: -75.68, icao: 'SKAR' },
    { city: 'Soacha', lat: 4.58, lon: -74.22, icao: 'SKBO' },
    { city: 'Valledupar', lat: 10.46, lon: -73.25, icao: 'SKVP' },
    { city: 'Itagüí', lat: 6.18, lon: -75.60, icao: 'SKMD' },
    { city: 'Montería', lat: 8.75, lon: -75.88, icao: 'SKMR' },
    // Las Brujas at Corozal, 13 km east on the same plain.
    { city: 'Sincelejo', lat: 9.30, lon: -75.40, icao: 'SKCZ' },
    { city: 'Popayán', lat: 2.44, lon: -76.61, icao: 'SKPP' },
    { city: 'Floridablanca', lat: 7.06, lon: -73.09, icao: 'SKBG' },
    { city: 'Florencia', lat: 1.61, lon: -75.61, icao: 'SKFL' },
    // No reports known from SKTJ, 3 km away.
    { city: 'Tunja', lat: 5.54, lon: -73.37 },
    { city: 'Riohacha', lat: 11.54, lon: -72.91, icao: 'SKRH' },
    { city: 'Quibdó', lat: 5.69, lon: -76.66, icao: 'SKUI' },
    { city: 'Arauca', lat: 7.08, lon: -70.76, icao: 'SKUC' },
    { city: 'Yopal', lat: 5.34, lon: -72.40, icao: 'SKYP' },
    { city: 'San Andrés', lat: 12.58, lon: -81.71, icao: 'SKSP' },
    { city: 'Leticia', lat: -4.22, lon: -69.94, icao: 'SKLT' },
    // No reports known from SKSJ.
    { city: 'San José del Guaviare', lat: 2.57, lon: -72.65 },
    // The nearest airport, SKVG, lies 20 km away.
    { city: 'Mocoa', lat: 1.15, lon: -76.65 },
    // No reports known from SKPC.
    { city: 'Puerto Carreño', lat: 6.19, lon: -67.49 },
    // No reports known from SKPD.
    { city: 'Inírida', lat: 3.87, lon: -67.92 },
    // No reports known from SKMU.
    { city: 'Mitú', lat: 1.26, lon: -70.23 },
  ] },
  { country: 'Costa Rica', airportCountry: 'Costa Rica', cities: [
    // Juan Santamaría, 17 km west in the same Central Valley.
    { city: 'San José', lat: 9.93, lon: -84.08, icao: 'MROC' },
    { city: 'Limón', lat: 9.99, lon: -83.04, icao: 'MRLM' },
    { city: 'Alajuela', lat: 10.02, lon: -84.21, icao: 'MROC' },
    { city: 'Liberia', lat: 10.64, lon: -85.44, icao: 'MRLB' },
    // No reports known from MRCH, 7 km away.
    { city: 'Puntarenas', lat: 9.98, lon: -84.84 },
    // The nearest airport, MRPV, lies 26 km away.
    { city: 'Cartago', lat: 9.86, lon: -83.92 },
    // Juan Santamaría, 10 km west in the same Central Valley.
    { city: 'Heredia', lat: 10.00, lon: -84.12, icao: 'MROC' },
  ] },
  { country: 'Cuba', airportCountry: 'Cuba', cities: [
    { city: 'La Habana', lat: 23.13, lon: -82.38, icao: 'MUHA' },
    { city: 'Santiago de Cuba', lat: 20.02, lon: -75.83, icao: 'MUCU' },
    { city: 'Camagüey', lat: 21.38, lon: -77.92, icao: 'MUCM' },
    { city: 'Holguín', lat: 20.89, lon: -76.26, icao: 'MUHG' },
    // No reports known from MUGT, 8 km away.
    { city: 'Guantánamo', lat: 20.14, lon: -75.21 },
    { city: 'Santa Clara', lat: 22.41, lon: -79.96, icao: 'MUSC' },
    // No reports known from MUVT, 3 km away.
    { city: 'Las Tunas', lat: 20.96, lon: -76.95 },
    // No reports known from MUBY, 4 km away.
    { city: 'Bayamo', lat: 20.37, lon: -76.64 },
    // No reports known from MUPR, 2 km away.
    { city: 'Pinar del Río', lat: 22.42, lon: -83.70 },
    { city: 'Cienfuegos', lat: 22.15, lon: -80.45, icao: 'MUCF' },
    // Juan Gualberto Gómez, 15 km east on the same coast.
    { city: 'Matanzas', lat: 23.04, lon: -81.58, icao: 'MUVR' },
    // Máximo Gómez, 20 km north on the same plain.
    { city: 'Ciego de Ávila', lat: 21.84, lon: -78.76, icao: 'MUCA' },
    // No reports known from MUSS, 5 km away.
    { city: 'Sancti Spíritus', lat: 21.93, lon: -79.44 },
    // The nearest airport, MUSA, lies 26 km away.
    { city: 'Artemisa', lat: 22.82, lon: -82.76 },
    // The nearest airport, MUHA, lies 27 km away.
    { city: 'San José de las Lajas', lat: 22.96, lon: -82.15 },
    { city: 'Nueva Gerona', lat: 21.89, lon: -82.81, icao: 'MUNG' },
    // Juan Gualberto Gómez, 24 km west, the resort's airport.
    { city: 'Varadero', lat: 23.16, lon: -81.24, icao: 'MUVR' },
  ] },
  { country: 'Ecuador', airportCountry: 'Ecuador', cities: [
    // SEQM lies at Tababela, 20 km east in another valley, 450 m lower.
    { city: 'Quito', lat: -0.23, lon: -78.52 },
    { city: 'Guayaquil', lat: -2.20, lon: -79.89, icao: 'SEGU' },
    { city: 'Cuenca', lat: -2.90, lon: -79.00, icao: 'SECU' },
    // No reports known from SESD, 4 km away.
    { city: 'Santo Domingo', lat: -0.25, lon: -79.18 },
    // Its airport closed; Santa Rosa lies 20 km south.
    { city: 'Machala', lat: -3.26, lon: -79.96 },
    { city: 'Manta', lat: -0.96, lon: -80.71, icao: 'SEMT' },
    // No reports known from SEPV, 3 km away.
    { city: 'Portoviejo', lat: -1.05, lon: -80.45 },
    { city: 'Esmeraldas', lat: 0.96, lon: -79.65, icao: 'SETN' },
    // No reports known from SEAM, 7 km away.
    { city: 'Ambato', lat: -1.25, lon: -78.62 },
    // No reports known from SEIB, 2 km away.
    { city: 'Ibarra', lat: 0.35, lon: -78.12 },
    // No reports known from SERB, 2 km away.
    { city: 'Riobamba', lat: -1.67, lon: -78.65 },
    // Catamayo's airport lies 20 km west, 800 m lower.
    { city: 'Loja', lat: -3.99, lon: -79.20 },
    // No reports known from SETU, 1 km away.
    { city: 'Tulcán', lat: 0.81, lon: -77.72 },
    // No reports known from SELJ, 11 km away.
    { city: 'Babahoyo', lat: -1.80, lon: -79.53 },
    { city: 'Latacunga', lat: -0.94, lon: -78.62, icao: 'SELT' },
    { city: 'Puerto Francisco de Orellana', lat: -0.47, lon: -76.99, icao: 'SECO' },
    // Salinas, 14 km west on the same peninsula.
    { city: 'Santa Elena', lat: -2.23, lon: -80.86, icao: 'SESA' },
    // The nearest airport, SECU, lies 22 km away.
    { city: 'Azogues', lat: -2.74, lon: -78.85 },
    // No reports known from SESM, 8 km away.
    { city: 'Puyo', lat: -1.48, lon: -78.00 },
    { city: 'Nueva Loja', lat: 0.09, lon: -76.90 },
    // No reports known from SEMC, 2 km away.
    { city: 'Macas', lat: -2.31, lon: -78.11 },
    // The nearest airport, SERB, lies 39 km away.
    { city: 'Guaranda', lat: -1.59, lon: -79.00 },
    // No reports known from SETE, 1 km away.
    { city: 'Tena', lat: -0.99, lon: -77.81 },
    { city: 'Zamora', lat: -4.07, lon: -78.95 },
    { city: 'Puerto Baquerizo Moreno', lat: -0.90, lon: -89.61, icao: 'SEST' },
  ] },
  { country: 'El Salvador', airportCountry: 'El Salvador', cities: [
    // Ilopango, 8 km east in the city's valley; MSLP lies 30 km south-east on the coastal plain, 600 m lower.
    { city: 'San Salvador', lat: 13.69, lon: -89.19, icao: 'MSSS' },
    { city: 'Soyapango', lat: 13.71, lon: -89.14, icao: 'MSSS' },
    { city: 'Santa Ana', lat: 13.99, lon: -89.56 },
    { city: 'San Miguel', lat: 13.48, lon: -88.18 },
    // The nearest airport, MSSS, lies 17 km away.
    { city: 'Santa Tecla', lat: 13.68, lon: -89.28 },
    { city: 'Sonsonate', lat: 13.72, lon: -89.72 },
    { city: 'Usulután', lat: 13.35, lon: -88.45 },
    // The nearest airport, MSSS, lies 21 km away.
    { city: 'Cojutepeque', lat: 13.72, lon: -88.93 },
    // The nearest airport, MSLP, lies 35 km away.
    { city: 'San Vicente', lat: 13.63, lon: -88.80 },
    // The nearest airport, MSLP, lies 21 km away.
    { city: 'Zacatecoluca', lat: 13.50, lon: -88.87 },
    { city: 'Ahuachapán', lat: 13.92, lon: -89.84 },
    { city: 'La Unión', lat: 13.34, lon: -87.84 },
    { city: 'Sensuntepeque', lat: 13.87, lon: -88.63 },
    { city: 'Chalatenango', lat: 14.03, lon: -88.93 },
    { city: 'San Francisco Gotera', lat: 13.70, lon: -88.10 },
  ] },
  { country: 'España', airportCountry: 'Spain', cities: [
    // Barajas, 13 km north-east, the city's main airport.
    { city: 'Madrid', lat: 40.42, lon: -3.70, icao: 'LEMD' },
    { city: 'Barcelona', lat: 41.39, lon: 2.16, icao: 'LEBL' },
    { city: 'Valencia', lat: 39.47, lon: -0.38, icao: 'LEVC' },
    { city: 'Sevilla', lat: 37.38, lon: -5.97, icao: 'LEZL' },
    { city: 'Zaragoza', lat: 41.66, lon: -0.88, icao: 'LEZG' },
    { city: 'Málaga', lat: 36.72, lon: -4.42, icao: 'LEMG' },
    // Alcantarilla air base, 8 km west; the region's airport lies 20 km south beyond the Carrascoy hills.
    { city: 'Murcia', lat: 37.99, lon: -1.13, icao: 'LERI' },
    { city: 'Palma de Mallorca', lat: 39.57, lon: 2.65, icao: 'LEPA' },
    // Gran Canaria's airport, 18 km south on the same coast.
    { city: 'Las Palmas de Gran Canaria', lat: 28.10, lon: -15.41, icao: 'GCLP' },
    { city: 'Bilbao', lat: 43.26, lon: -2.93, icao: 'LEBB' },
    { city: 'Alicante', lat: 38.35, lon: -0.48, icao: 'LEAL' },
    { city: 'Córdoba', lat: 37.89, lon: -4.77, icao: 'LEBA' },
    { city: 'Valladolid', lat: 41.66, lon: -4.72, icao: 'LEVD' },
    { city: 'Vigo', lat: 42.23, lon: -8.72, icao: 'LEVX' },
    // Asturias airport, 30 km west on the same coast.
    { city: 'Gijón', lat: 43.54, lon: -5.66, icao: 'LEAS' },
    { city: 'L\'Hospitalet de Llobregat', lat: 41.36, lon: 2.10, icao: 'LEBL' },
    { city: 'A Coruña', lat: 43.37, lon: -8.40, icao: 'LECO' },
    { city: 'Vitoria-Gasteiz', lat: 42.85, lon: -2.67, icao: 'LEVT' },
    // Federico García Lorca, 15 km west on the same plain.
    { city: 'Granada', lat: 37.19, lon: -3.61, icao: 'LEGR' },
    // LEAS lies 27 km north-west on the coast; the city lies inland.
    { city: 'Oviedo', lat: 43.36, lon: -5.84 },
    // Tenerife Norte lies at La Laguna, 9 km away and 600 m above the city.
    { city: 'Santa Cruz de Tenerife', lat: 28.47, lon: -16.25 },
    { city: 'Pamplona', lat: 42.82, lon: -1.64, icao: 'LEPP' },
    { city: 'Santander', lat: 43.46, lon: -3.80, icao: 'LEXJ' },
    { city: 'Logroño', lat: 42.47, lon: -2.45, icao: 'LELO' },
    { city: 'Santiago de Compostela', lat: 42.88, lon: -8.55, icao: 'LEST' },
    { city: 'Toledo', lat: 39.86, lon: -4.03 },
    { city: 'Ceuta', lat: 35.89, lon: -5.32 },
    { city: 'Melilla', lat: 35.29, lon: -2.94, icao: 'GEML' },
    // Badajoz's airport lies 40 km west.
    { city: 'Mérida', lat: 38.92, lon: -6.34 },
  ] },
  { country: 'Guatemala', airportCountry: 'Guatemala', cities: [
    { city: 'Ciudad de Guatemala', lat: 14.64, lon: -90.51, icao: 'MGGT' },
    { city: 'Mixco', lat: 14.63, lon: -90.61, icao: 'MGGT' },
    { city: 'Villa Nueva', lat: 14.53, lon: -90.59, icao: 'MGGT' },
    { city: 'Quetzaltenango', lat: 14.83, lon: -91.52, icao: 'MGQZ' },
    { city: 'Escuintla', lat: 14.30, lon: -90.79 },
    // The nearest airport, MGGT, lies 33 km away.
    { city: 'Chimaltenango', lat: 14.66, lon: -90.82 },
    { city: 'Huehuetenango', lat: 15.32, lon: -91.47 },
    // The nearest airport, MGQZ, lies 16 km away.
    { city: 'Totonicapán', lat: 14.91, lon: -91.36 },
    { city: 'Puerto Barrios', lat: 15.73, lon: -88.59, icao: 'MGPB' },
    // No reports known from MGCB, 4 km away.
    { city: 'Cobán', lat: 15.47, lon: -90.37 },
    { city: 'Jalapa', lat: 14.63, lon: -89.99 },
    // The nearest airport, MGQC, lies 27 km away.
    { city: 'Sololá', lat: 14.77, lon: -91.18 },
    // The nearest airport, MGRT, lies 21 km away.
    { city: 'Mazatenango', lat: 14.53, lon: -91.50 },
    { city: 'Chiquimula', lat: 14.80, lon: -89.55 },
    { city: 'Salamá', lat: 15.10, lon: -90.32 },
    // The nearest airport, MGGT, lies 22 km away.
    { city: 'Antigua Guatemala', lat: 14.56, lon: -90.73 },
    // No reports known from MGRT, 3 km away.
    { city: 'Retalhuleu', lat: 14.54, lon: -91.68 },
    { city: 'Zacapa', lat: 14.97, lon: -89.53 },
    { city: 'Jutiapa', lat: 14.29, lon: -89.90 },
    // The nearest airport, MGQZ, lies 33 km away.
    { city: 'San Marcos', lat: 14.96, lon: -91.79 },
    // No reports known from MGQC, 2 km away.
    { city: 'Santa Cruz del Quiché', lat: 15.03, lon: -91.15 },
    // Mundo Maya, 3 km east; the airport data still lists it as MGTK.
    { city: 'Flores', lat: 16.92, lon: -89.90, icao: 'MGMM' },
    { city: 'Cuilapa', lat: 14.28, lon: -90.30 },
    { city: 'Guastatoya', lat: 14.85, lon: -90.07 },
  ] },
  { country: 'Guinea Ecuatorial', airportCountry: 'Equatorial Guinea', cities: [
    { city: 'Malabo', lat: 3.76, lon: 8.78, icao: 'FGSL' },
    { city: 'Bata', lat: 1.86, lon: 9.77, icao: 'FGBT' },
    { city: 'Ebebiyín', lat: 2.15, lon: 11.34 },
    // The nearest airport, FGSL, lies 37 km away.
    { city: 'Luba', lat: 3.46, lon: 8.55 },
    { city: 'Evinayong', lat: 1.44, lon: 10.55 },
    { city: 'Mongomo', lat: 1.63, lon: 11.31 },
    { city: 'San Antonio de Palé', lat: -1.41, lon: 5.63 },
    { city: 'Ciudad de la Paz', lat: 1.58, lon: 10.82 },
  ] },
  { country: 'Honduras', airportCountry: 'Honduras', cities: [
    { city: 'Tegucigalpa', lat: 14.08, lon: -87.21, icao: 'MHTG' },
    { city: 'San Pedro Sula', lat: 15.50, lon: -88.03, icao: 'MHLM' },
    { city: 'La Ceiba', lat: 15.76, lon: -86.78, icao: 'MHLC' },
    { city: 'Choluteca', lat: 13.30, lon: -87.19 },
    // The air base beside it now serves as Palmerola airport under a new code; no reports known under either.
    { city: 'Comayagua', lat: 14.45, lon: -87.64 },
    { city: 'Juticalpa', lat: 14.67, lon: -86.22 },
    { city: 'Santa Rosa de Copán', lat: 14.77, lon: -88.78 },
    // No reports known from MHSC, 9 km away.
    { city: 'La Paz', lat: 14.32, lon: -87.68 },
    { city: 'Yoro', lat: 15.14, lon: -87.13 },
    { city: 'Santa Bárbara', lat: 14.92, lon: -88.24 },
    { city: 'Nacaome', lat: 13.54, lon: -87.49 },
    // No reports known from MHTJ, 1 km away.
    { city: 'Trujillo', lat: 15.92, lon: -85.95 },
    { city: 'Nueva Ocotepeque', lat: 14.43, lon: -89.18 },
    { city: 'Gracias', lat: 14.59, lon: -88.58 },
    { city: 'Roatán', lat: 16.32, lon: -86.54, icao: 'MHRO' },
    { city: 'La Esperanza', lat: 14.31, lon: -88.18 },
    // No reports known from MHPL, 1 km away.
    { city: 'Puerto Lempira', lat: 15.27, lon: -83.77 },
    { city: 'Yuscarán', lat: 13.94, lon: -86.85 },
  ] },
  { country: 'México', airportCountry: 'Mexico', cities: [
    { city: 'Ciudad de México', lat: 19.43, lon: -99.13, icao: 'MMMX' },
    { city: 'Ecatepec', lat: 19.60, lon: -99.06, icao: 'MMMX' },
    // Miguel Hidalgo, 18 km south in the same valley, the city's main airport.
    { city: 'Guadalajara', lat: 20.67, lon: -103.39, icao: 'MMGL' },
    // Hermanos Serdán at Huejotzingo, 22 km north-west in the same valley.
    { city: 'Puebla', lat: 19.04, lon: -98.20, icao: 'MMPB' },
    { city: 'Ciudad Juárez', lat: 31.72, lon: -106.46, icao: 'MMCS' },
    { city: 'Tijuana', lat: 32.50, lon: -117.00, icao: 'MMTJ' },
    // Del Bajío, 25 km south-east on the same plain.
    { city: 'León', lat: 21.13, lon: -101.67, icao: 'MMLO' },
    // Guadalajara's airport, 22 km south-east in the same valley.
    { city: 'Zapopan', lat: 20.72, lon: -103.38, icao: 'MMGL' },
    // Mariano Escobedo, 24 km north-east on the same plain, the city's main airport.
    { city: 'Monterrey', lat: 25.68, lon: -100.32, icao: 'MMMY' },
    { city: 'Nezahualcóyotl', lat: 19.40, lon: -99.01, icao: 'MMMX' },
    { city: 'Chihuahua', lat: 28.64, lon: -106.09, icao: 'MMCU' },
    { city: 'Naucalpan', lat: 19.48, lon: -99.24, icao: 'MMMX' },
    { city: 'Mérida', lat: 20.98, lon: -89.62, icao: 'MMMD' },
    { city: 'San Luis Potosí', lat: 22.15, lon: -100.98, icao: 'MMSP' },
    { city: 'Aguascalientes', lat: 21.88, lon: -102.28, icao: 'MMAS' },
    { city: 'Hermosillo', lat: 29.10, lon: -110.98, icao: 'MMHO' },
    { city: 'Saltillo', lat: 25.42, lon: -101.01, icao: 'MMIO' },
    { city: 'Mexicali', lat: 32.63, lon: -115.45, icao: 'MMML' },
    { city: 'Culiacán', lat: 24.79, lon: -107.39, icao: 'MMCL' },
    { city: 'Guadalupe', lat: 25.68, lon: -100.26, icao: 'MMMY' },
    { city: 'Acapulco', lat: 16.85, lon: -99.91, icao: 'MMAA' },
    { city: 'Tlalnepantla', lat: 19.54, lon: -99.20, icao: 'MMMX' },
    // Cancún's airport, 15 km south on the mainland.
    { city: 'Cancún', lat: 21.17, lon: -86.85, icao: 'MMUN' },
    { city: 'Querétaro', lat: 20.59, lon: -100.39, icao: 'MMQT' },
    { city: 'Chimalhuacán', lat: 19.42, lon: -98.95, icao: 'MMMX' },
    { city: 'Torreón', lat: 25.54, lon: -103.42, icao: 'MMTC' },
    { city: 'Morelia', lat: 19.70, lon: -101.18, icao: 'MMMM' },
    { city: 'Reynosa', lat: 26.08, lon: -98.29, icao: 'MMRX' },
    { city: 'Tlaquepaque', lat: 20.64, lon: -103.29, icao: 'MMGL' },
    // Ángel Albino Corzo, 23 km south-east at the valley's altitude.
    { city: 'Tuxtla Gutiérrez', lat: 16.76, lon: -93.11, icao: 'MMTG' },
    { city: 'Durango', lat: 24.02, lon: -104.66, icao: 'MMDO' },
    { city: 'Toluca', lat: 19.29, lon: -99.65, icao: 'MMTO' },
    { city: 'Atizapán de Zaragoza', lat: 19.56, lon: -99.26, icao: 'MMMX' },
    { city: 'Cuautitlán Izcalli', lat: 19.64, lon: -99.22, icao: 'MMMX' },
    { city: 'Apodaca', lat: 25.78, lon: -100.19, icao: 'MMMY' },
    { city: 'Matamoros', lat: 25.88, lon: -97.50, icao: 'MMMA' },
    { city: 'San Nicolás de los Garza', lat: 25.74, lon: -100.30, icao: 'MMMY' },
    { city: 'Veracruz', lat: 19.18, lon: -96.14, icao: 'MMVR' },
    // El Lencero lies 15 km south-east, 450 m lower.
    { city: 'Xalapa', lat: 19.53, lon: -96.92 },
    { city: 'Tonalá', lat: 20.62, lon: -103.23, icao: 'MMGL' },
    { city: 'Mazatlán', lat: 23.23, lon: -106.41, icao: 'MMMZ' },
    // Del Bajío, 35 km north-west on the same plain.
    { city: 'Irapuato', lat: 20.68, lon: -101.36, icao: 'MMLO' },
    { city: 'Nuevo Laredo', lat: 27.48, lon: -99.52, icao: 'MMNL' },
    { city: 'Valle de Chalco', lat: 19.27, lon: -98.95, icao: 'MMMX' },
    { city: 'Villahermosa', lat: 17.99, lon: -92.93, icao: 'MMVA' },
    { city: 'General Escobedo', lat: 25.80, lon: -100.32, icao: 'MMMY' },
    // No reports known from MMCY, 8 km away.
    { city: 'Celaya', lat: 20.52, lon: -100.82 },
    // No reports known from MMCB, 11 km away.
    { city: 'Cuernavaca', lat: 18.93, lon: -99.23 },
    { city: 'Tepic', lat: 21.51, lon: -104.90, icao: 'MMEP' },
    { city: 'Ixtapaluca', lat: 19.32, lon: -98.88, icao: 'MMMX' },
    { city: 'Tampico', lat: 22.29, lon: -97.88, icao: 'MMTM' },
    { city: 'Ciudad Victoria', lat: 23.74, lon: -99.15, icao: 'MMCV' },
    { city: 'Ciudad Obregón', lat: 27.49, lon: -109.94, icao: 'MMCN' },
    // MMMX lies 33 km away across the valley, 200 m lower.
    { city: 'Nicolás Romero', lat: 19.64, lon: -99.31 },
    // No reports known from MMES, 8 km away.
    { city: 'Ensenada', lat: 31.87, lon: -116.60 },
    { city: 'Coacalco', lat: 19.63, lon: -99.11, icao: 'MMMX' },
    // MMMY lies 37 km away beyond Monterrey, 300 m lower.
    { city: 'Santa Catarina', lat: 25.67, lon: -100.46 },
    { city: 'Uruapan', lat: 19.41, lon: -102.06, icao: 'MMPN' },
    { city: 'Gómez Palacio', lat: 25.57, lon: -103.50, icao: 'MMTC' },
    { city: 'Los Mochis', lat: 25.79, lon: -109.00, icao: 'MMLM' },
    // No reports known from MMPC, 7 km away.
    { city: 'Pachuca', lat: 20.12, lon: -98.73 },
    { city: 'Oaxaca', lat: 17.07, lon: -96.72, icao: 'MMOX' },
    { city: 'Soledad de Graciano Sánchez', lat: 22.19, lon: -100.94, icao: 'MMSP' },
    { city: 'Campeche', lat: 19.84, lon: -90.53, icao: 'MMCP' },
    { city: 'La Paz', lat: 24.14, lon: -110.30, icao: 'MMLP' },
    // No reports known from MMCH, 3 km away.
    { city: 'Chilpancingo', lat: 17.55, lon: -99.51 },
    { city: 'Chetumal', lat: 18.51, lon: -88.30, icao: 'MMCM' },
    // Miguel de la Madrid, 15 km east in the same valley.
    { city: 'Colima', lat: 19.25, lon: -103.73, icao: 'MMIA' },
    // MMZC lies 18 km north-west on the Calera plain, 250 m lower.
    { city: 'Zacatecas', lat: 22.77, lon: -102.58 },
    // The nearest airport, MMTA, lies 24 km away.
    { city: 'Tlaxcala', lat: 19.32, lon: -98.20 },
    // Del Bajío lies 23 km west on the plain, 200 m below the city's ravine.
    { city: 'Guanajuato', lat: 21.02, lon: -101.26 },
  ] },
  { country: 'Nicaragua', airportCountry: 'Nicaragua', cities: [
    { city: 'Managua', lat: 12.13, lon: -86.25, icao: 'MNMG' },
    // No reports known from MNLN, 3 km away.
    { city: 'León', lat: 12.44, lon: -86.88 },
    // The nearest airport, MNMG, lies 21 km away.
    { city: 'Masaya', lat: 11.97, lon: -86.09 },
    // The nearest airport, MNLN, lies 33 km away.
    { city: 'Chinandega', lat: 12.63, lon: -87.13 },
    { city: 'Matagalpa', lat: 12.93, lon: -85.92 },
    { city: 'Estelí', lat: 13.09, lon: -86.35 },
    // The nearest airport, MNMG, lies 33 km away.
    { city: 'Granada', lat: 11.93, lon: -85.96 },
    { city: 'Jinotega', lat: 13.09, lon: -86.00 },
    { city: 'Juigalpa', lat: 12.11, lon: -85.36 },
    { city: 'Bluefields', lat: 12.01, lon: -83.76, icao: 'MNBL' },
    { city: 'Ocotal', lat: 13.63, lon: -86.48 },
    { city: 'Puerto Cabezas', lat: 14.04, lon: -83.39, icao: 'MNPC' },
    // The nearest airport, MNLP, lies 17 km away.
    { city: 'Rivas', lat: 11.44, lon: -85.83 },
    // The nearest airport, MNMG, lies 33 km away.
    { city: 'Jinotepe', lat: 11.85, lon: -86.20 },
    { city: 'Boaco', lat: 12.47, lon: -85.66 },
    { city: 'Somoto', lat: 13.48, lon: -86.58 },
    // No reports known from MNSC, 2 km away.
    { city: 'San Carlos', lat: 11.12, lon: -84.78 },
  ] },
  { country: 'Panamá', airportCountry: 'Panama', cities: [
    // Tocumen, 18 km east on the same coastal plain, the city's main airport.
    { city: 'Ciudad de Panamá', lat: 8.99, lon: -79.52, icao: 'MPTO' },
    { city: 'San Miguelito', lat: 9.05, lon: -79.47, icao: 'MPTO' },
    { city: 'David', lat: 8.43, lon: -82.43, icao: 'MPDA' },
    { city: 'Colón', lat: 9.35, lon: -79.90, icao: 'MPEJ' },
    // Panamá Pacífico, 20 km east on the same coast.
    { city: 'La Chorrera', lat: 8.88, lon: -79.78, icao: 'MPHO' },
    // No reports known from MPSA, 4 km away.
    { city: 'Santiago de Veraguas', lat: 8.10, lon: -80.98 },
    // The nearest airport, MPRH, lies 30 km away.
    { city: 'Penonomé', lat: 8.52, lon: -80.36 },
    { city: 'Unión Chocó', lat: 8.08, lon: -77.54 },
    // No reports known from MPCE, 4 km away.
    { city: 'Chitré', lat: 7.96, lon: -80.43 },
    // The nearest airport, MPCE, lies 30 km away.
    { city: 'Las Tablas', lat: 7.76, lon: -80.27 },
    { city: 'Bocas del Toro', lat: 9.34, lon: -82.24, icao: 'MPBO' },
    // No reports known from MPLP, 0 km away.
    { city: 'La Palma', lat: 8.41, lon: -78.14 },
    { city: 'El Porvenir', lat: 9.55, lon: -78.95 },
    { city: 'Buabidi', lat: 8.47, lon: -81.70 },
  ] },
  { country: 'Paraguay', airportCountry: 'Paraguay', cities: [
    { city: 'Asunción', lat: -25.29, lon: -57.65, icao: 'SGAS' },
    // Guaraní, 25 km west on the same plateau.
    { city: 'Ciudad del Este', lat: -25.51, lon: -54.61, icao: 'SGES' },
    { city: 'Pedro Juan Caballero', lat: -22.55, lon: -55.73, icao: 'SGPJ' },
    { city: 'Encarnación', lat: -27.33, lon: -55.87 },
    // Silvio Pettirossi, 17 km south across the river.
    { city: 'Villa Hayes', lat: -25.09, lon: -57.52, icao: 'SGAS' },
    { city: 'Coronel Oviedo', lat: -25.44, lon: -56.44 },
    { city: 'Concepción', lat: -23.40, lon: -57.43, icao: 'SGCO' },
    { city: 'Villarrica', lat: -25.75, lon: -56.44 },
    // No reports known from SGPI, 2 km away.
    { city: 'Pilar', lat: -26.86, lon: -58.31 },
    { city: 'Caazapá', lat: -26.20, lon: -56.37 },
    { city: 'Caacupé', lat: -25.39, lon: -57.14 },
    { city: 'San Juan Bautista', lat: -26.67, lon: -57.15 },
    { city: 'Areguá', lat: -25.31, lon: -57.38, icao: 'SGAS' },
    { city: 'Paraguarí', lat: -25.62, lon: -57.15 },
    { city: 'San Pedro de Ycuamandiyú', lat: -24.09, lon: -57.09 },
    { city: 'Filadelfia', lat: -22.34, lon: -60.03 },
    { city: 'Salto del Guairá', lat: -24.06, lon: -54.31 },
    { city: 'Fuerte Olimpo', lat: -21.04, lon: -57.87 },
  ] },
  { country: 'Perú', airportCountry: 'Peru', cities: [
    // Jorge Chávez, in Callao; the airport data still lists it as SPIM.
    { city: 'Lima', lat: -12.04, lon: -77.03, icao: 'SPJC' },
    { city: 'Arequipa', lat: -16.40, lon: -71.53, icao: 'SPQU' },
    { city: 'Callao', lat: -12.06, lon: -77.12, icao: 'SPJC' },
    { city: 'Trujillo', lat: -8.12, lon: -79.03, icao: 'SPRU' },
    { city: 'Chiclayo', lat: -6.77, lon: -79.84, icao: 'SPHI' },
    { city: 'Iquitos', lat: -3.75, lon: -73.25, icao: 'SPQT' },
    { city: 'Huancayo', lat: -12.07, lon: -75.21 },
    { city: 'Piura', lat: -5.19, lon: -80.63, icao: 'SPUR' },
    // No reports known from SPEO, 9 km away.
    { city: 'Chimbote', lat: -9.09, lon: -78.58 },
    { city: 'Cusco', lat: -13.52, lon: -71.97, icao: 'SPZO' },
    { city: 'Pucallpa', lat: -8.38, lon: -74.55, icao: 'SPCL' },
    { city: 'Tacna', lat: -18.01, lon: -70.25, icao: 'SPTN' },
    { city: 'Ica', lat: -14.07, lon: -75.73 },
    { city: 'Juliaca', lat: -15.50, lon: -70.13, icao: 'SPJL' },
    { city: 'Huánuco', lat: -9.93, lon: -76.24, icao: 'SPNC' },
    { city: 'Ayacucho', lat: -13.16, lon: -74.22, icao: 'SPHO' },
    { city: 'Cajamarca', lat: -7.16, lon: -78.50, icao: 'SPJR' },
    // SPJL lies 44 km north at Juliaca.
    { city: 'Puno', lat: -15.84, lon: -70.02 },
    { city: 'Tumbes', lat: -3.57, lon: -80.45, icao: 'SPME' },
    // The nearest airport, SPHZ, lies 22 km away.
    { city: 'Huaraz', lat: -9.53, lon: -77.53 },
    { city: 'Cerro de Pasco', lat: -10.67, lon: -76.26 },
    { city: 'Abancay', lat: -13.63, lon: -72.88 },
    { city: 'Huacho', lat: -11.11, lon: -77.61 },
    // No reports known from SPEQ, 3 km away.
    { city: 'Moquegua', lat: -17.20, lon: -70.94 },
    // The nearest airport, SPJA, lies 21 km away.
    { city: 'Moyobamba', lat: -6.03, lon: -76.97 },
    { city: 'Huancavelica', lat: -12.78, lon: -74.97 },
    { city: 'Puerto Maldonado', lat: -12.59, lon: -69.19, icao: 'SPTU' },
    // No reports known from SPPY, 3 km away.
    { city: 'Chachapoyas', lat: -6.23, lon: -77.87 },
  ] },
  { country: 'Puerto Rico', airportCountry: 'Puerto Rico', cities: [
    { city: 'San Juan', lat: 18.47, lon: -66.11, icao: 'TJSJ' },
    // Isla Grande, 9 km east across the bay.
    { city: 'Bayamón', lat: 18.40, lon: -66.16, icao: 'TJIG' },
    { city: 'Ponce', lat: 18.01, lon: -66.62, icao: 'TJPS' },
    { city: 'Mayagüez', lat: 18.20, lon: -67.14, icao: 'TJMZ' },
    { city: 'Aguadilla', lat: 18.43, lon: -67.15, icao: 'TJBQ' },
  ] },
  { country: 'República Dominicana', airportCountry: 'Dominican Republic', cities: [
    // Las Américas, 25 km east on the coast, the city's main airport.
    { city: 'Santo Domingo', lat: 18.47, lon: -69.89, icao: 'MDSD' },
    { city: 'Santiago de los Caballeros', lat: 19.45, lon: -70.70, icao: 'MDST' },
    // La Isabela, 8 km north; Herrera, nearer, is closed.
    { city: 'Santo Domingo Oeste', lat: 18.50, lon: -70.00, icao: 'MDJB' },
    // Las Américas, 21 km east on the coast.
    { city: 'Santo Domingo Este', lat: 18.49, lon: -69.86, icao: 'MDSD' },
    // The nearest airport, MDSD, lies 38 km away.
    { city: 'San Pedro de Macorís', lat: 18.46, lon: -69.31 },
    { city: 'La Romana', lat: 18.43, lon: -68.97, icao: 'MDLR' },
    // No reports known from MDHE, 15 km away.
    { city: 'San Cristóbal', lat: 18.42, lon: -70.10 },
    { city: 'Puerto Plata', lat: 19.79, lon: -70.69, icao: 'MDPP' },
    // The nearest airport, MDST, lies 39 km away.
    { city: 'San Francisco de Macorís', lat: 19.30, lon: -70.25 },
    // The nearest airport, MDLR, lies 28 km away.
    { city: 'Higüey', lat: 18.62, lon: -68.71 },
    // The nearest airport, MDST, lies 22 km away.
    { city: 'La Vega', lat: 19.22, lon: -70.53 },
    { city: 'Punta Cana', lat: 18.58, lon: -68.40, icao: 'MDPC' },
    // No reports known from MDBH, 5 km away.
    { city: 'Barahona', lat: 18.21, lon: -71.10 },
    // The nearest airport, MDCZ, lies 33 km away.
    { city: 'Bonao', lat: 18.94, lon: -70.41 },
    { city: 'San Juan de la Maguana', lat: 18.81, lon: -71.23 },
    { city: 'Baní', lat: 18.28, lon: -70.33 },
    // Cibao, 8 km west in the same valley.
    { city: 'Moca', lat: 19.39, lon: -70.53, icao: 'MDST' },
    { city: 'Azua', lat: 18.45, lon: -70.73 },
    { city: 'Mao', lat: 19.55, lon: -71.08 },
    // The nearest airport, MDST, lies 20 km away.
    { city: 'Salcedo', lat: 19.38, lon: -70.42 },
    { city: 'Cotuí', lat: 19.05, lon: -70.15 },
    { city: 'Hato Mayor del Rey', lat: 18.76, lon: -69.26 },
    // The nearest airport, MDCY, lies 17 km away.
    { city: 'Nagua', lat: 19.38, lon: -69.85 },
    // The nearest airport, MDLR, lies 38 km away.
    { city: 'El Seibo', lat: 18.77, lon: -69.04 },
    { city: 'San José de Ocoa', lat: 18.55, lon: -70.51 },
    { city: 'Neiba', lat: 18.48, lon: -71.42 },
    { city: 'Monte Cristi', lat: 19.85, lon: -71.65 },
    { city: 'Dajabón', lat: 19.55, lon: -71.71 },
    { city: 'Sabaneta', lat: 19.48, lon: -71.34 },
    // The nearest airport, MDSI, lies 34 km away.
    { city: 'Monte Plata', lat: 18.81, lon: -69.78 },
    { city: 'Comendador', lat: 18.88, lon: -71.70 },
    // No reports known from MDAB, 10 km away.
    { city: 'Samaná', lat: 19.21, lon: -69.34 },
    // The nearest airport, MDCR, lies 16 km away.
    { city: 'Pedernales', lat: 18.04, lon: -71.74 },
    { city: 'Jimaní', lat: 18.49, lon: -71.85 },
  ] },
  { country: 'Uruguay', airportCountry: 'Uruguay', cities: [
    // Carrasco, 16 km east on the coast, the city's main airport.
    { city: 'Montevideo', lat: -34.90, lon: -56.19, icao: 'SUMU' },
    { city: 'Salto', lat: -31.38, lon: -57.97, icao: 'SUSO' },
    { city: 'Paysandú', lat: -32.32, lon: -58.08, icao: 'SUPU' },
    { city: 'Rivera', lat: -30.91, lon: -55.55, icao: 'SURV' },
    // Laguna del Sauce, 14 km west; no reports known from El Jagüel (SUPE).
    { city: 'Maldonado', lat: -34.90, lon: -54.95, icao: 'SULS' },
    { city: 'Tacuarembó', lat: -31.72, lon: -55.98 },
    { city: 'Melo', lat: -32.37, lon: -54.17, icao: 'SUMO' },
    { city: 'Mercedes', lat: -33.25, lon: -58.03 },
    { city: 'Artigas', lat: -30.40, lon: -56.47, icao: 'SUAG' },
    { city: 'Minas', lat: -34.38, lon: -55.24 },
    { city: 'San José de Mayo', lat: -34.34, lon: -56.71 },
    { city: 'Durazno', lat: -33.38, lon: -56.52, icao: 'SUDU' },
    { city: 'Florida', lat: -34.10, lon: -56.21 },
    { city: 'Treinta y Tres', lat: -33.23, lon: -54.38 },
    { city: 'Rocha', lat: -34.48, lon: -54.33 },
    { city: 'Fray Bentos', lat: -33.12, lon: -58.31 },
    { city: 'Colonia del Sacramento', lat: -34.46, lon: -57.84, icao: 'SUCA' },
    { city: 'Trinidad', lat: -33.52, lon: -56.90 },
    // The nearest airport, SUAA, lies 30 km away.
    { city: 'Canelones', lat: -34.52, lon: -56.28 },
    // Laguna del Sauce, 18 km north-west; no reports known from El Jagüel (SUPE).
    { city: 'Punta del Este', lat: -34.95, lon: -54.93, icao: 'SULS' },
  ] },
  { country: 'Venezuela', airportCountry: 'Venezuela', cities: [
    // SVMI lies on the coast beyond the Ávila range, 900 m below the city; no reports known from La Carlota (SVFM).
    { city: 'Caracas', lat: 10.49, lon: -66.88 },
    { city: 'Maracaibo', lat: 10.67, lon: -71.61, icao: 'SVMC' },
    // No reports known from SVBS, 5 km away.
    { city: 'Maracay', lat: 10.25, lon: -67.60 },
    { city: 'Valencia', lat: 10.16, lon: -68.01, icao: 'SVVA' },
    { city: 'Barquisimeto', lat: 10.06, lon: -69.36, icao: 'SVBM' },
    { city: 'Ciudad Guayana', lat: 8.35, lon: -62.64, icao: 'SVPR' },
    { city: 'Barcelona', lat: 10.14, lon: -64.69, icao: 'SVBC' },
    { city: 'Maturín', lat: 9.75, lon: -63.18, icao: 'SVMT' },
    { city: 'Puerto La Cruz', lat: 10.21, lon: -64.63, icao: 'SVBC' },
    // No reports known from SVFM, 4 km away.
    { city: 'Petare', lat: 10.48, lon: -66.81 },
    { city: 'Barinas', lat: 8.62, lon: -70.21, icao: 'SVBI' },
    // No reports known from SVBL, 11 km away.
    { city: 'Turmero', lat: 10.23, lon: -67.47 },
    { city: 'Ciudad Bolívar', lat: 8.13, lon: -63.54, icao: 'SVCB' },
    { city: 'Mérida', lat: 8.59, lon: -71.16, icao: 'SVMD' },
    // The nearest airport, SVMP, lies 18 km away.
    { city: 'Santa Teresa del Tuy', lat: 10.23, lon: -66.66 },
    { city: 'Cumaná', lat: 10.45, lon: -64.18, icao: 'SVCU' },
    // No reports known from SVPM, 4 km away.
    { city: 'San Cristóbal', lat: 7.77, lon: -72.22 },
    { city: 'Coro', lat: 11.40, lon: -69.67, icao: 'SVCR' },
    // The nearest airport, SVCS, lies 25 km away.
    { city: 'Los Teques', lat: 10.34, lon: -67.04 },
    // No reports known from SVGU, 2 km away.
    { city: 'Guanare', lat: 9.04, lon: -69.74 },
    // No reports known from SVJM, 3 km away.
    { city: 'San Juan de los Morros', lat: 9.91, lon: -67.35 },
    { city: 'Porlamar', lat: 10.96, lon: -63.87, icao: 'SVMG' },
    { city: 'San Fernando de Apure', lat: 7.89, lon: -67.47, icao: 'SVSR' },
    // No reports known from SVCJ, 1 km away.
    { city: 'San Carlos', lat: 9.66, lon: -68.58 },
    // No reports known from SVSP, 7 km away.
    { city: 'San Felipe', lat: 10.34, lon: -68.74 },
    { city: 'Puerto Ayacucho', lat: 5.66, lon: -67.58, icao: 'SVPA' },
    // No reports known from SVTC, 6 km away.
    { city: 'Tucupita', lat: 9.06, lon: -62.05 },
    // The nearest airport, SVVL, lies 16 km away.
    { city: 'Trujillo', lat: 9.37, lon: -70.44 },
    // The nearest airport, SVMG, lies 17 km away.
    { city: 'La Asunción', lat: 11.03, lon: -63.86 },
    { city: 'La Guaira', lat: 10.60, lon: -66.93, icao: 'SVMI' },
  ] },
];
