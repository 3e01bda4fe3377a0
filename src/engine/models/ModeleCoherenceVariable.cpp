/*
 * Turns the hour constraints of a teacher or class, or the duration of a course, into lists,
 * indexes and column layouts to show, and writes the choices made back through Source. The
 * constructor builds the fixed lists from the grid, then PreparerResolution sets the primary and
 * secondary resources that the other methods read. The layout methods choose which resource each
 * column shows, and Cible later finds the same resource from a control. In most lists index 0 is
 * "-", meaning no value, so reading and writing must apply the same shift between index and stored
 * value. Constraints are read again from Source whenever they are needed, while the maxima columns
 * and the duration box are kept as fields.
 */
#include "engine/models/ModeleCoherenceVariable.h"

#include <algorithm>

#include "core/objects/Traduction.h"

namespace brevanor {

namespace {

// The first string is a lookup name: LibellesRessources strips its "FicCoherenceVariable_RS_"
// prefix and uses the rest, here "Rien", as the key in Libelles. Changing a name therefore changes
// the key.
constexpr TChaineDeRessource RS_CohVarRien{"FicCoherenceVariable_RS_Rien", "-"};
constexpr TChaineDeRessource RS_CohVarDuree{"FicCoherenceVariable_RS_Duree", "Durée"};
constexpr TChaineDeRessource RS_CohVarDureePere{"FicCoherenceVariable_RS_DureePere", "Durée du père"};
constexpr TChaineDeRessource RS_CohVarMaximaHoraires{"FicCoherenceVariable_RS_MaximaHoraires", "Maxima horaires"};
constexpr TChaineDeRessource RS_CohVarJournee{"FicCoherenceVariable_RS_Journee", "Journée"};
constexpr TChaineDeRessource RS_CohVarMatin{"FicCoherenceVariable_RS_Matin", "Matin"};
constexpr TChaineDeRessource RS_CohVarSoir{"FicCoherenceVariable_RS_Soir", "Après-midi"};
constexpr TChaineDeRessource RS_CohVarTotalSemaine{"FicCoherenceVariable_RS_TotalSemaine", "Total semaine"};
constexpr TChaineDeRessource RS_CohVarDJT{"FicCoherenceVariable_RS_DJT", "Demi-journées travaillées"};
constexpr TChaineDeRessource RS_CohVarUneDJParJour{"FicCoherenceVariable_RS_UneDJParJour", "Une demi-journée par jour"};
constexpr TChaineDeRessource RS_CohVarPLG{"FicCoherenceVariable_RS_PLG", "Plages libres garanties"};
constexpr TChaineDeRessource RS_CohVarJourneesLibres{"FicCoherenceVariable_RS_JourneesLibres", "Journées libres"};
constexpr TChaineDeRessource RS_CohVarDemiJourneesLibres{"FicCoherenceVariable_RS_DemiJourneesLibres", "Demi-journées libres"};
constexpr TChaineDeRessource RS_CohVarJEG{"FicCoherenceVariable_RS_JEG", "Horaires aménagés"};
constexpr TChaineDeRessource RS_CohVarJEGHMatin{"FicCoherenceVariable_RS_JEGHMatin", "commencer au plus tôt à"};
constexpr TChaineDeRessource RS_CohVarJEGJNb{"FicCoherenceVariable_RS_JEGJNb", "jours par semaine"};
constexpr TChaineDeRessource RS_CohVarJEGHApresMidi{"FicCoherenceVariable_RS_JEGHApresMidi", "terminer au plus tard à"};
constexpr TChaineDeRessource RS_CohVarCours{"FicCoherenceVariable_RS_Cours", "Cours"};
constexpr TChaineDeRessource RS_CohVarRespecterRecres{"FicCoherenceVariable_RS_RespecterRecres", "Respecter les récréations"};
// Kept out of cohVarLibelles, since it is given through Boite.Conseil and only when the duration
// belongs to a parent course.
constexpr TChaineDeRessource RS_CohVarDureeCoursPereNonDiminuable{"FicCoherenceVariable_RS_DureeCoursPereNonDiminuable", "On ne peut pas diminuer la durée d'un cours père directement ici, il faut l'extraire."};

// Only the strings listed here get an entry in Libelles.
const TChaineDeRessource* const cohVarLibelles[] = {
    &RS_CohVarMaximaHoraires, &RS_CohVarJournee, &RS_CohVarMatin, &RS_CohVarSoir, &RS_CohVarTotalSemaine,
    &RS_CohVarDJT, &RS_CohVarUneDJParJour, &RS_CohVarPLG, &RS_CohVarJourneesLibres, &RS_CohVarDemiJourneesLibres,
    &RS_CohVarJEG, &RS_CohVarJEGHMatin, &RS_CohVarJEGJNb, &RS_CohVarJEGHApresMidi, &RS_CohVarCours,
    &RS_CohVarRespecterRecres, &RS_CohVarDuree, &RS_CohVarDureePere, &RS_CohVarRien};

// Puts "-" before the numbers, so the first value decides the shift: from 1, index equals value;
// from 0, index is value + 1. An empty range, such as 1 to 0 for a one-day grid, leaves "-" alone.
std::vector<std::string> cohVarNombres(std::int32_t premier, std::int32_t dernier) {
  std::vector<std::string> l{TexteRessource(RS_CohVarRien)};
  for (std::int32_t i = premier; i <= dernier; ++i) l.push_back(std::to_string(i));
  return l;
}

// Subtraction that stops at 0, because the unsigned operands would otherwise wrap to a huge
// length.
std::uint32_t cohVarMoins(std::uint32_t a, std::uint32_t b) { return a > b ? a - b : 0; }

// Hour constraints are handled for genres 0 (teacher) and 2 (class) only, and number 0 means no
// resource. The default column value fails this test, so it can stand for "nothing".
bool cohVarEstRessource(const TRessourceColonne& r) { return (r.Genre == 0 || r.Genre == 2) && r.Numero != 0; }

}  // namespace

std::string TexteAucuneValeur() { return TexteRessource(RS_CohVarRien); }

TLibellesModele LibellesRessources(std::string_view prefixe, std::span<const TChaineDeRessource* const> chaines) {
  TLibellesModele l;
  for (const TChaineDeRessource* c : chaines) {
    std::string_view nom = c->Nom;
    // A name without the prefix is kept whole as its key.
    if (nom.starts_with(prefixe)) nom.remove_prefix(prefixe.size());
    l.emplace(std::string(nom), TexteRessource(*c));
  }
  return l;
}

TModeleCoherenceVariable::TModeleCoherenceVariable(const TParametresGrilleMoteur& grille,
                                                   ISourceCoherenceVariable& source)
    : Grille(grille), Source(source) {
  Libelles = LibellesRessources("FicCoherenceVariable_RS_", cohVarLibelles);
  const auto d = static_cast<std::int32_t>(Grille.Dimensions.NombreJours);
  const std::uint32_t p = Grille.Dimensions.PlacesParJour;
  // With 5 days the free-day list is "-", 1 to 4 and the half-day list "-", 1 to 9; in both the
  // index is the stored value.
  ListeJoursLibres = cohVarNombres(1, d - 1);
  ListeDemiJoursLibres = cohVarNombres(1, 2 * d - 1);
  ListeJoursEcourtes = cohVarNombres(1, d - 1);
  // Starts at 0 because zero worked half-days is a real limit, distinct from "-". This is the list
  // whose index is shifted by one, which IndexDemiJournees and ChangerContrainte both account for.
  ListeDemiJourneesTravaillees = cohVarNombres(0, d - 1);
  for (std::uint32_t place = 0; place < p; ++place) ListeDebuts.push_back(Source.TexteHeurePlace(place));
  // Ends run from the last place down, so index 0 is the end of the day and index i is place p -
  // i. Stopping at 1 also keeps the unsigned counter from wrapping below 0.
  for (std::uint32_t place = p; place >= 1; --place) ListeFins.push_back(Source.TexteHeurePlace(place));
  ListeMaxJour = {TexteRessource(RS_CohVarRien)};
  // Index i is a duration of i places, up to p - 1. The test is written pas + 1 <= p so that p = 0
  // gives no entry instead of wrapping.
  for (std::uint32_t pas = 1; pas + 1 <= p; ++pas) ListeMaxJour.push_back(Source.TexteDuree(pas));
  RecreationVisible = Source.AvecInterClasse();
}

// Must run before the layouts and the changes, as it replaces all the state they depend on.
// Nothing of the previous resource is kept.
void TModeleCoherenceVariable::PreparerResolution(std::uint8_t mode, std::uint8_t genre, std::uint32_t numero,
                                                  std::uint8_t genreSecondaire, std::uint32_t numeroSecondaire,
                                                  const std::vector<std::uint32_t>& /*secondaires*/,
                                                  const std::vector<std::uint32_t>& cours,
                                                  const TypeDomaineHebdomadaire& /*semaines*/) {
  GenreRessource = genre;
  NumeroRessource = numero;
  GenreSecondaire = genreSecondaire;
  NumeroSecondaire = numeroSecondaire;
  SecondaireEnPremier = false;
  ListeCours.clear();
  for (std::uint32_t c : cours) {
    if (!Source.CoursExiste(c)) continue;
    const std::uint32_t principal = Source.CoursPrincipal(c);
    // Keeps ListeCours sorted and without duplicates: two courses with the same principal course
    // give one entry, and courses that no longer exist are skipped.
    auto i = std::lower_bound(ListeCours.begin(), ListeCours.end(), principal);
    if (i == ListeCours.end() || *i != principal) ListeCours.insert(i, principal);
  }
  ModeIndisponibiliteEchec = mode;
  // Needs the resource fields set above. For a course it only empties the columns.
  RemplirMaximas();
  Boite = {};
  // 0 marks the absence of a duration box, and the two course changes test it before writing.
  CoursBoite = 0;
  if (genre == 1 && Source.CoursExiste(numero)) {
    CoursBoite = Source.CoursPrincipal(numero);
    // When the course has another one as its principal, the box shows and edits the duration of
    // that parent.
    Boite.EstPere = CoursBoite != numero;
    Boite.Libelle = TexteRessource(Boite.EstPere ? RS_CohVarDureePere : RS_CohVarDuree);
    if (Boite.EstPere) Boite.Conseil = TexteRessource(RS_CohVarDureeCoursPereNonDiminuable);
    const TDureesCoursCoherence d = Source.DureesCours(CoursBoite);
    // The range is widened to include the current duration even if it lies outside its own limits.
    // With duration 4, minimum 2 and maximum 6, the list runs from 2 to 6 and the index is 4 - 2 =
    // 2; with duration 1 it would start at 1 and the index would be 0.
    const std::uint32_t l = std::min(d.Duree, d.DureeMin), h = std::max(d.DureeMax, d.Duree);
    for (std::uint32_t pas = l; pas <= h; ++pas) Boite.Durees.push_back(Source.TexteDuree(pas));
    // The duration of the first entry, which ChangerDureeCours adds to an index to get a duration
    // back.
    Boite.Etiquette = l;
    Boite.Index = static_cast<std::int32_t>(d.Duree - l);
    // Read from the course itself, not from its parent, matching what ChangerRecreations writes.
    Boite.Recreations = Source.DureesCours(numero).RespecteRecreations;
  }
}

// Steps through ListeCours from the position after curseur; -1 starts at the beginning. Existence
// is tested again here because a course may have disappeared since the list was built. At the end
// the cursor returns to -1, so one more call starts over.
bool TModeleCoherenceVariable::CoursSuivant(std::int32_t& curseur, std::uint32_t& cours) {
  for (std::int32_t i = std::max(curseur + 1, 0); i < NombreCours(); ++i) {
    if (Source.CoursExiste(ListeCours[static_cast<std::size_t>(i)])) {
      curseur = i;
      cours = ListeCours[static_cast<std::size_t>(i)];
      return true;
    }
  }
  curseur = -1;
  cours = 0;
  return false;
}

// --- Maxima ------------------------------------------------------------------------------------

std::uint32_t TModeleCoherenceVariable::LongueurMatinMaximale(std::uint32_t apresMidi) const {
  const std::uint32_t p = Grille.Dimensions.PlacesParJour;
  // Without half-board, the morning ends where the afternoon begins, or earlier if the requested
  // afternoon needs the room.
  if (!Grille.AvecDemiPension) return std::min(Grille.DebutApresMidi, cohVarMoins(p, apresMidi));
  std::uint32_t v = Grille.FinMatin;
  // With half-board, the morning may run on to the start of a later meal service, provided the
  // afternoon still fits after that service. With FinMatin 4, 10 places and services 5-7 and 6-8,
  // an afternoon of 3 allows 5 (7 + 3 = 10, but 8 + 3 = 11), and one of 2 allows 6.
  for (const TServiceDemiPensionMoteur& s : Grille.ServicesDemiPension)
    if (s.Utilise && s.Debut > v && s.Fin + apresMidi <= p) v = s.Debut;
  return v;
}

// Mirror of LongueurMatinMaximale: looks for the earliest end of a used service that starts once
// the morning is over. With 10 places, DebutApresMidi 8 and services 4-6 and 5-7, a morning of 4
// leaves 10 - 6 = 4 and a morning of 5 leaves 10 - 7 = 3.
std::uint32_t TModeleCoherenceVariable::LongueurApresMidiMaximale(std::uint32_t matin) const {
  const std::uint32_t p = Grille.Dimensions.PlacesParJour;
  if (!Grille.AvecDemiPension) return cohVarMoins(p, std::max(matin, Grille.FinMatin));
  std::uint32_t v = Grille.DebutApresMidi;
  for (const TServiceDemiPensionMoteur& s : Grille.ServicesDemiPension)
    if (s.Utilise && s.Fin < v && s.Debut >= matin) v = s.Fin;
  return cohVarMoins(p, v);
}

// Adds up the most that each day can hold under the maxima of the day (j), morning (m) and
// afternoon (a), where m or a at 0 means no maximum. With 5 days, j = 6, m = 4, a = 3 and one free
// afternoon, four days give min(6, 7) = 6 and the other gives 4, so 28.
std::uint32_t TModeleCoherenceVariable::TotalHebdomadaireMaxima(std::uint32_t j, std::uint32_t m,
                                                                std::uint32_t a) const {
  // Two morning lengths: e leaves room for the afternoon maximum, while f is for days whose
  // afternoon is free. A maximum that is set replaces both.
  const std::uint32_t e = m == 0 ? LongueurMatinMaximale(a) : m, f = m == 0 ? LongueurMatinMaximale(0) : m;
  // Likewise g is the afternoon left after the morning maximum, and k the afternoon on its own,
  // when the morning is free.
  const std::uint32_t g = a == 0 ? LongueurApresMidiMaximale(m) : a,
                      k = a == 0 ? cohVarMoins(Grille.Dimensions.PlacesParJour, Grille.DebutApresMidi) : a;
  std::uint32_t total = 0;
  const std::uint32_t jours = std::min<std::uint32_t>(Grille.Dimensions.NombreJours, 7);
  for (std::uint32_t jour = 0; jour < jours; ++jour) {
    const bool matinLibre = Grille.DemiJourneeLibre[jour][0], apresMidiLibre = Grille.DemiJourneeLibre[jour][1];
    std::uint32_t possible = 0;
    if (matinLibre && apresMidiLibre)
      possible = 0;
    else if (matinLibre)
      possible = k;
    else if (apresMidiLibre)
      possible = f;
    else if (m != 0 && a != 0)
      possible = m + a;
    else if (m != 0)
      possible = m + g;
    else if (a != 0)
      possible = a + e;
    else
      possible = j;
    // The day maximum applies last, including on days with one free half.
    total += std::min(j, possible);
  }
  return total;
}

void TModeleCoherenceVariable::RemplirMaxima(std::int32_t colonne, TRessourceColonne r) {
  TColonneMaxima& c = ColonnesMaxima[static_cast<std::size_t>(colonne)];
  c = {};
  // The column has already been reset, so an unusable resource leaves it empty and not Remplie.
  if (!cohVarEstRessource(r)) return;
  const std::uint32_t p = Grille.Dimensions.PlacesParJour;
  const TContraintesHoraires ch = LireContraintesHoraires(Source, r.Genre, r.Numero);
  const auto dernierJour = static_cast<std::int32_t>(ListeMaxJour.size()) - 1;
  c.Remplie = true;
  c.IndexJour = std::clamp(ch.MaxHeuresParJour, 0, std::max(dernierJour, 0));
  // Without a day maximum, the longest choice is p - 1 places, as in ListeMaxJour.
  const std::uint32_t jMax = ch.MaxHeuresParJour > 0 ? static_cast<std::uint32_t>(ch.MaxHeuresParJour) : cohVarMoins(p, 1);
  // Morning and afternoon choices stop at the day maximum, so these lists depend on the resource
  // and must be rebuilt when that maximum changes.
  c.ListeMatin = {TexteRessource(RS_CohVarRien)};
  for (std::uint32_t pas = 1; pas <= jMax; ++pas) c.ListeMatin.push_back(Source.TexteDuree(pas));
  c.ListeApresMidi = c.ListeMatin;
  const auto dernier = static_cast<std::int32_t>(jMax);
  // A stored maximum above the day's shows as the last entry; the stored value itself is not
  // modified.
  c.IndexMatin = std::clamp(ch.MaxHeuresMatin, 0, dernier);
  c.IndexApresMidi = std::clamp(ch.MaxHeuresApresMidi, 0, dernier);
  c.Total = Source.TexteDuree(TotalHebdomadaireMaxima(jMax, static_cast<std::uint32_t>(std::max(ch.MaxHeuresMatin, 0)),
                                                      static_cast<std::uint32_t>(std::max(ch.MaxHeuresApresMidi, 0))));
}

void TModeleCoherenceVariable::RemplirMaximas() {
  ColonnesMaxima = {};
  if (GenreRessource != 0 && GenreRessource != 2) return;
  RemplirMaxima(0, Principale());
  if (NumeroSecondaire != 0) RemplirMaxima(1, Secondaire());
}

// --- Layouts -------------------------------------------------------------------------------------

bool TModeleCoherenceVariable::ClasseAvecJoursEcourtes() {
  const TRessourceColonne classe = GenreRessource == 2 ? Principale() : Secondaire();
  if (classe.Genre != 2 || classe.Numero == 0) return false;
  return LireContraintesHoraires(Source, classe.Genre, classe.Numero).AJoursEcourtes();
}

bool TModeleCoherenceVariable::ClasseAvecDemiJournees() {
  const TRessourceColonne classe = GenreRessource == 2 ? Principale() : Secondaire();
  if (classe.Genre != 2 || classe.Numero == 0) return false;
  const TContraintesHoraires c = LireContraintesHoraires(Source, classe.Genre, classe.Numero);
  // 8 stands for no maximum, so a value up to 7 in either half means the class has its own limit.
  return c.MaxMatinsTravailles <= 7 || c.MaxApresMidisTravailles <= 7;
}

// Both boxes lay out alike: the resource alone, or with the secondary resource beside it when
// the class has its own values there; a room shows its secondary resource alone.
TDispositionColonnes TModeleCoherenceVariable::Disposition(bool classeAvecSesValeurs) {
  SecondaireEnPremier = GenreRessource == 0;
  TDispositionColonnes d;
  d.Ressources[0] = Principale();
  if (NumeroSecondaire == 0) return d;
  d.TitresVisibles = true;
  if (classeAvecSesValeurs) {
    d.Nombre = 2;
    d.Ressources[1] = Secondaire();
  } else if (GenreRessource == 2) {
    // A primary class without values of its own gives up the single column to the secondary
    // resource, and the flag records the swap.
    d.Ressources[0] = Secondaire();
    SecondaireEnPremier = true;
  }
  return d;
}

TDispositionColonnes TModeleCoherenceVariable::DispositionHorairesAmenages() {
  return Disposition(NumeroSecondaire != 0 && ClasseAvecJoursEcourtes());
}

TDispositionColonnes TModeleCoherenceVariable::DispositionDemiJournees() {
  return Disposition(NumeroSecondaire != 0 && ClasseAvecDemiJournees());
}

// Guaranteed free days belong to the teacher, whichever position it holds. Without a teacher the
// empty value makes the index methods return -1 and changes have no target.
TRessourceColonne TModeleCoherenceVariable::RessourcePlagesLibres() const {
  if (GenreRessource == 0) return Principale();
  if (GenreSecondaire == 0 && NumeroSecondaire != 0) return Secondaire();
  return {};
}

// Shifts past "-" and 0: 8 gives index 0, 0 gives 1 and 3 gives 4. Larger values stop at the last
// entry.
std::int32_t TModeleCoherenceVariable::IndexDemiJournees(std::int32_t valeur) const {
  if (valeur == 8) return 0;
  const auto dernier = static_cast<std::int32_t>(ListeDemiJourneesTravaillees.size()) - 1;
  return std::clamp(valeur + 1, 0, std::max(dernier, 0));
}

// Unlike the other two layouts, always keeps the primary resource first and leaves
// SecondaireEnPremier alone, which is why Cible sends the first-column maxima straight to the
// primary resource.
TDispositionColonnes TModeleCoherenceVariable::DispositionMaxima() const {
  TDispositionColonnes d;
  d.Ressources[0] = Principale();
  if (NumeroSecondaire == 0) return d;
  d.Nombre = 2;
  d.TitresVisibles = true;
  d.Ressources[1] = Secondaire();
  return d;
}

std::array<std::string, 2> TModeleCoherenceVariable::Titres(const TDispositionColonnes& d) {
  std::array<std::string, 2> t;
  for (std::size_t i = 0; i < 2; ++i)
    if (cohVarEstRessource(d.Ressources[i])) t[i] = Source.NomRessource(d.Ressources[i].Genre, d.Ressources[i].Numero);
  return t;
}

std::int32_t TModeleCoherenceVariable::IndexJoursLibres() {
  const TRessourceColonne r = RessourcePlagesLibres();
  if (!cohVarEstRessource(r)) return -1;
  const auto dernier = static_cast<std::int32_t>(ListeJoursLibres.size()) - 1;
  // No shift is needed, as this list starts at 1 after "-". The inner max keeps the upper bound
  // from falling below 0, which std::clamp does not allow.
  return std::clamp(LireContraintesHoraires(Source, r.Genre, r.Numero).JoursLibresGarantis, 0, std::max(dernier, 0));
}

std::int32_t TModeleCoherenceVariable::IndexDemiJoursLibres() {
  const TRessourceColonne r = RessourcePlagesLibres();
  if (!cohVarEstRessource(r)) return -1;
  const auto dernier = static_cast<std::int32_t>(ListeDemiJoursLibres.size()) - 1;
  return std::clamp(LireContraintesHoraires(Source, r.Genre, r.Numero).DemiJoursLibresGarantis, 0,
                    std::max(dernier, 0));
}

TModeleCoherenceVariable::TRangeeHorairesAmenages TModeleCoherenceVariable::RangeeHorairesAmenages(
    const TRessourceColonne& r) {
  TRangeeHorairesAmenages rangee;
  if (!cohVarEstRessource(r)) return rangee;
  const TContraintesHoraires c = LireContraintesHoraires(Source, r.Genre, r.Numero);
  const auto dernier = std::max(static_cast<std::int32_t>(ListeJoursEcourtes.size()) - 1, 0);
  rangee.JoursMatin = std::clamp(c.JoursEcourtesMatin, 0, dernier);
  rangee.JoursApresMidi = std::clamp(c.JoursEcourtesApresMidi, 0, dernier);
  // The hours are passed on as stored, while the day counts are limited to their list.
  rangee.HeureMatin = c.HeuresEcourteesMatin;
  rangee.HeureApresMidi = c.HeuresEcourteesApresMidi;
  return rangee;
}

TModeleCoherenceVariable::TColonneDemiJournees TModeleCoherenceVariable::ColonneDemiJournees(
    const TRessourceColonne& r) {
  TColonneDemiJournees colonne;
  if (!cohVarEstRessource(r)) return colonne;
  const TContraintesHoraires c = LireContraintesHoraires(Source, r.Genre, r.Numero);
  colonne.IndexMatin = IndexDemiJournees(c.MaxMatinsTravailles);
  colonne.IndexApresMidi = IndexDemiJournees(c.MaxApresMidisTravailles);
  colonne.UneDemiJourneeParJour = c.TravailEnDemiJournee;
  return colonne;
}

// --- Changes -------------------------------------------------------------------------------------

TRessourceColonne TModeleCoherenceVariable::Cible(TControleContrainte controle) const {
  using C = TControleContrainte;
  if (GenreRessource != 0 && GenreRessource != 2) return {};
  TRessourceColonne r;
  switch (controle) {
    case C::MaxHj1: case C::MaxHm1: case C::MaxHs1: r = Principale(); break;
    case C::MaxHj2: case C::MaxHm2: case C::MaxHs2:
    case C::JoursEcourtesMatin2: case C::HeuresEcourteesMatin2: case C::JoursEcourtesApresMidi2:
    case C::HeuresEcourteesApresMidi2: case C::DJTm2: case C::DJTs2: r = Secondaire(); break;
    case C::JoursEcourtesMatin1: case C::HeuresEcourteesMatin1: case C::JoursEcourtesApresMidi1:
    case C::HeuresEcourteesApresMidi1: case C::DJTm1: case C::DJTs1:
      // The genre test is needed because Disposition also sets the flag for a primary teacher,
      // whose first column still shows the teacher.
      r = GenreRessource == 2 && SecondaireEnPremier ? Secondaire() : Principale();
      break;
    case C::PLGj: case C::PLGdj: r = RessourcePlagesLibres(); break;
  }
  return cohVarEstRessource(r) ? r : TRessourceColonne{};
}

void TModeleCoherenceVariable::ChangerContrainte(TControleContrainte controle, std::int32_t index) {
  using C = TControleContrainte;
  using F = TChampContrainteHoraire;
  // A negative index counts as "-", the no-value entry.
  const std::int32_t i = std::max(index, 0);
  F champ = F::MaxHeuresParJour;
  std::int32_t valeur = i;
  switch (controle) {
    case C::MaxHj1: case C::MaxHj2: champ = F::MaxHeuresParJour; break;
    case C::MaxHm1: case C::MaxHm2: champ = F::MaxHeuresMatin; break;
    case C::MaxHs1: case C::MaxHs2: champ = F::MaxHeuresApresMidi; break;
    case C::JoursEcourtesMatin1: case C::JoursEcourtesMatin2: champ = F::JoursEcourtesMatin; break;
    case C::HeuresEcourteesMatin1: case C::HeuresEcourteesMatin2: champ = F::HeuresEcourteesMatin; break;
    case C::JoursEcourtesApresMidi1: case C::JoursEcourtesApresMidi2: champ = F::JoursEcourtesApresMidi; break;
    case C::HeuresEcourteesApresMidi1: case C::HeuresEcourteesApresMidi2: champ = F::HeuresEcourteesApresMidi; break;
    case C::PLGj: champ = F::JoursLibresGarantis; break;
    case C::PLGdj: champ = F::DemiJoursLibresGarantis; break;
    // Undoes the shift of IndexDemiJournees: index 0 writes 8, no maximum, and index 4 writes 3.
    case C::DJTm1: case C::DJTm2: champ = F::MaxMatinsTravailles; valeur = i == 0 ? 8 : i - 1; break;
    case C::DJTs1: case C::DJTs2: champ = F::MaxApresMidisTravailles; valeur = i == 0 ? 8 : i - 1; break;
  }
  const TRessourceColonne r = Cible(controle);
  if (r.Numero != 0) Source.ModifierContrainte(r.Genre, r.Numero, champ, valeur);
  // Comes after the write so that the lists, indexes and weekly total are computed from the new
  // constraints.
  RemplirMaximas();
}

void TModeleCoherenceVariable::ChangerUneDemiJourneeParJour(std::int32_t colonne, bool coche) {
  // Borrows the half-day controls to find the resource, since the check box sits in the same
  // columns. Any column other than 2 counts as the first.
  const TRessourceColonne r = Cible(colonne == 2 ? TControleContrainte::DJTm2 : TControleContrainte::DJTm1);
  if (r.Numero != 0) Source.ModifierContrainte(r.Genre, r.Numero, TChampContrainteHoraire::TravailEnDemiJournee, coche);
}

void TModeleCoherenceVariable::ChangerDureeCours(std::int32_t index) {
  if (CoursBoite == 0) return;
  // With a first entry of 2, index 3 asks for a duration of 5. The write goes to the parent course
  // when there is one.
  const std::uint32_t duree = static_cast<std::uint32_t>(std::max(index, 0)) + Boite.Etiquette;
  const std::uint32_t apres = Source.ModifierDureeCours(CoursBoite, duree);
  const auto dernier = static_cast<std::int32_t>(Boite.Durees.size()) - 1;
  // The index follows the duration returned by Source, not the one requested: if 4 comes back
  // after asking for 5, the box shows index 2.
  Boite.Index = std::clamp(static_cast<std::int32_t>(apres) - static_cast<std::int32_t>(Boite.Etiquette), 0,
                           std::max(dernier, 0));
}

void TModeleCoherenceVariable::ChangerRecreations(bool coche) {
  if (CoursBoite == 0) return;
  // Applies to the course that was opened, even when the box edits its parent's duration.
  Source.ModifierRecreationsCours(NumeroRessource, coche);
  Boite.Recreations = coche;
}

}  // namespace brevanor
