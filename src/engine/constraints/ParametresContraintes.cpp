/*
 * Fills the constraint parameters of one resource from the source's records, and sums up which
 * kinds of constraint are in use. The reads by current record, by number and through a kept copy
 * end in the same filling step, which resets the result, reads the record and copies what the
 * genre keeps. A kept copy is served again only while the source's reading state is unchanged. The
 * summary walks subject constraints, teachers, classes and weight limits, and raises a bit as soon
 * as one of them has a limit.
 */
#include "engine/constraints/ParametresContraintes.h"

namespace brevanor {

namespace {

using TPCR = TypeParametresContraintesRessource;

// The fields a genre keeps of what its record holds.
void contraintesSelonGenre(std::uint8_t genre, std::uint32_t numero, const TPCR& lu, TPCR& p) {
  p.Numero = static_cast<std::int32_t>(numero);
  switch (genre) {
    case GenreContrainteEnseignant: {
      p = lu;
      p.Genre = genre;
      // The whole-record copy has just overwritten the number set above, so it is written again.
      p.Numero = static_cast<std::int32_t>(numero);
      break;
    }
    case GenreContrainteGroupe: p.NombreDOccurences = 1; break;
    case GenreContrainteClasse:
      p.NombreDOccurences = 1;
      p.TravailEnDemiJournee = lu.TravailEnDemiJournee;
      p.MaxHeuresParJour = lu.MaxHeuresParJour;
      p.MaxHeuresMatin = lu.MaxHeuresMatin;
      p.MaxHeuresApresMidi = lu.MaxHeuresApresMidi;
      p.MaxMatinsTravailles = lu.MaxMatinsTravailles;
      p.MaxApresMidisTravailles = lu.MaxApresMidisTravailles;
      p.JoursEcourtesMatin = lu.JoursEcourtesMatin;
      p.JoursEcourtesApresMidi = lu.JoursEcourtesApresMidi;
      break;
    case GenreContrainteSalle: p.NombreDOccurences = lu.NombreDOccurences; break;
    default: break;
  }
}

void contraintesRemplir(ISourceContraintes& source, std::uint8_t genre, std::uint32_t numero, TPCR& p) {
  p = TPCR{};
  p.Genre = genre;
  // An unknown genre leaves defaults under the genre asked; a zero number or a failed read below
  // does the same, with the number left at its default.
  if (genre > GenreContrainteSalle) return;
  TPCR lu;
  std::uint32_t classe = 0;
  if (numero == 0 || !source.Lire(genre, numero, lu, classe)) return;
  if (genre == GenreContraintePartie) {
    // A class part is its class's record, under its own number.
    ParametresContraintesRessource(source, GenreContrainteClasse, classe, p);
    p.Genre = GenreContrainteClasse;
    p.Numero = static_cast<std::int32_t>(numero);
    p.NombreDOccurences = 1;
    return;
  }
  contraintesSelonGenre(genre, numero, lu, p);
}

// Half-day maxima are compared with their "no maximum" constant, while the hour limits use zero
// for none.
bool contraintesDemiJournees(const TPCR& p) {
  return p.TravailEnDemiJournee || p.MaxMatinsTravailles != SansMaxDemiJournees ||
         p.MaxApresMidisTravailles != SansMaxDemiJournees;
}

bool contraintesEcourtes(const TPCR& p) {
  return JoursEcourtesComplets(p.JoursEcourtesMatin) || JoursEcourtesComplets(p.JoursEcourtesApresMidi);
}

}  // namespace

void ParametresContraintesRessourceCourante(ISourceContraintes& source, std::uint8_t genre, TPCR& parametres) {
  // The genre is tested first so that the source is never asked for the current number of an
  // unknown genre.
  contraintesRemplir(source, genre, genre <= GenreContrainteSalle ? source.NumeroCourant(genre) : 0, parametres);
}

void ParametresContraintesRessource(ISourceContraintes& source, std::uint8_t genre, std::uint32_t numero,
                                    TPCR& parametres) {
  contraintesRemplir(source, genre, numero, parametres);
}

void ParametresContraintesRessourceGardes(ISourceContraintes& source, std::uint8_t genre, std::uint32_t numero,
                                          TParametresRessourceGardes& gardes, TPCR& parametres) {
  // The state is taken before the read: reading changes no table.
  const std::uint64_t etat = source.EtatLecture(genre);
  // State 0 never matches, so such a reading is made again at each call. The copy answers for one
  // source, genre and number only.
  if (etat != 0 && gardes.Etat == etat && gardes.Source == &source && gardes.Genre == genre &&
      gardes.Numero == numero) {
    parametres = gardes.Parametres;
    return;
  }
  contraintesRemplir(source, genre, numero, parametres);
  gardes.Source = &source;
  gardes.Genre = genre;
  gardes.Numero = numero;
  gardes.Etat = etat;
  gardes.Parametres = parametres;
}

void ParametresContraintesRessourceGardes(ISourceContraintes& source, std::uint8_t genre, std::uint32_t numero,
                                          TParametresRessourcesGardes& gardes, TPCR& parametres) {
  // The slots are allocated at first use. Resources falling on the same slot replace each other,
  // which costs a new reading but cannot give a wrong answer, as the slot's genre and number are
  // checked.
  if (gardes.Cases.empty()) gardes.Cases.resize(TParametresRessourcesGardes::NombreCases);
  TParametresRessourceGardes& gardee = gardes.Cases[TParametresRessourcesGardes::Case(genre, numero)];
  ParametresContraintesRessourceGardes(source, genre, numero, gardee, parametres);
}

void ContraintesUtilisees(ISourceContraintes& source, TypeContraintesUtilisees& utilisees) {
  utilisees = TypeContraintesUtilisees{};
  const std::uint32_t matiereVide = source.MatiereVide();
  source.PourChaqueContrainteMatiere([&](const TContrainteMatiereClasseLue& c) {
    if (c.Genre > 7 || c.Classe == 0 || c.Matiere1 == matiereVide || c.Matiere2 == matiereVide) return;
    // One bit per genre in eight bits: genre 3 gives 8 and genre 7 gives 128, the last that fits,
    // hence the bound above.
    utilisees.GenresContraintesMatiere |= static_cast<std::uint8_t>(1u << c.Genre);
  });
  std::uint16_t& d = utilisees.Drapeaux;
  const std::uint32_t vide = source.EnseignantVide(), nonDesigne = source.EnseignantNonDesigne();
  source.PourChaque(GenreContrainteEnseignant, [&](std::uint32_t numero) {
    if (numero == vide || numero == nonDesigne) return;
    TPCR p;
    ParametresContraintesRessource(source, GenreContrainteEnseignant, numero, p);
    if (p.MaxHeuresParJour != 0) d |= CU_MaxHeuresJourEnseignant;
    if (p.MaxHeuresMatin != 0 || p.MaxHeuresApresMidi != 0) d |= CU_MaxHeuresDemiJourEnseignant;
    if (p.JoursLibresGarantis != 0) d |= CU_JoursLibresEnseignant;
    if (p.DemiJoursLibresGarantis != 0) d |= CU_DemiJoursLibresEnseignant;
    if (contraintesDemiJournees(p)) d |= CU_DemiJourneesEnseignant;
    if (contraintesEcourtes(p)) d |= CU_JoursEcourtesEnseignant;
  });
  const std::uint32_t classeVide = source.ClasseVide();
  const bool djtClasse = source.DJTPourClasse();
  source.PourChaque(GenreContrainteClasse, [&](std::uint32_t numero) {
    if (numero == classeVide) return;
    TPCR p;
    ParametresContraintesRessource(source, GenreContrainteClasse, numero, p);
    if (p.MaxHeuresParJour != 0) d |= CU_MaxHeuresJourClasse;
    if (p.MaxHeuresMatin != 0 || p.MaxHeuresApresMidi != 0) d |= CU_MaxHeuresDemiJourClasse;
    // Without the source's half-day setting for classes, their half-day limits raise no flag.
    if (djtClasse && contraintesDemiJournees(p)) d |= CU_DemiJourneesClasse;
    if (contraintesEcourtes(p)) d |= CU_JoursEcourtesClasse;
  });
  std::int32_t matin = 0, jour = 0, apresMidi = 0;
  // Three integers of the same type in the order morning, day, afternoon: a swap would compile.
  // With 0, 12 and 5, both weight flags are raised.
  source.LimitesPoids(matin, jour, apresMidi);
  if (jour != 0) d |= CU_PoidsJour;
  if (matin != 0 || apresMidi != 0) d |= CU_PoidsDemiJour;
}

}  // namespace brevanor
