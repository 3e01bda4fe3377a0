/*
 * Turns a placement failure into text for the user: a statement, suggestions, an HTML detail and a
 * balance of hours. CreerInterpretation picks the class from the failure's variant and from
 * whether its reduced set goes beyond occupation and unavailability; that class then owns the
 * failure and derives its sentences from the set on demand. Names, durations and hourly
 * constraints come from the source passed to each call, which also receives the selection made by
 * Extraire. Sentences are glued from translated fragments, so spaces and commas at the fragments'
 * ends are part of the logic.
 */
#include "engine/verifier/InterpretationEchec.h"

#include <zlib.h>

#include <algorithm>

#include "core/services/EntitesSgml.h"
#include "kernel/Traduire.h"
#include "model/timetable/CompteursDiagnostic.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Each entry pairs a translation key with its French default. The leading and trailing spaces
// matter, because the methods below join the pieces without adding any, apart from a few explicit
// spaces.
constexpr TChaineDeRessource RS_InterpTiret{"WinCoherenceInterpretation_RS_Tiret", "- "};
constexpr TChaineDeRessource RS_InterpLeProf{"WinCoherenceInterpretation_RS_LeProf", "Le professeur"};
constexpr TChaineDeRessource RS_InterpduProf{"WinCoherenceInterpretation_RS_duProf", "du professeur"};
constexpr TChaineDeRessource RS_InterpLesProfs{"WinCoherenceInterpretation_RS_LesProfs", "Les professeurs"};
constexpr TChaineDeRessource RS_InterpdesProfs{"WinCoherenceInterpretation_RS_desProfs", "des professeurs"};
constexpr TChaineDeRessource RS_InterpLeCours{"WinCoherenceInterpretation_RS_LeCours", "Le cours"};
constexpr TChaineDeRessource RS_InterpduCours{"WinCoherenceInterpretation_RS_duCours", "du cours"};
constexpr TChaineDeRessource RS_InterpLesCours{"WinCoherenceInterpretation_RS_LesCours", "Les cours"};
constexpr TChaineDeRessource RS_InterpdesCours{"WinCoherenceInterpretation_RS_desCours", "des cours"};
constexpr TChaineDeRessource RS_InterpLaClasse{"WinCoherenceInterpretation_RS_LaClasse", "La classe"};
constexpr TChaineDeRessource RS_InterpdeLaClasse{"WinCoherenceInterpretation_RS_deLaClasse", "de la classe"};
constexpr TChaineDeRessource RS_InterpLesClasses{"WinCoherenceInterpretation_RS_LesClasses", "Les classes"};
constexpr TChaineDeRessource RS_InterpdesClasses{"WinCoherenceInterpretation_RS_desClasses", "des classes"};
constexpr TChaineDeRessource RS_InterpLaSalle{"WinCoherenceInterpretation_RS_LaSalle", "La salle"};
constexpr TChaineDeRessource RS_InterpdeLaSalle{"WinCoherenceInterpretation_RS_deLaSalle", "de la salle"};
constexpr TChaineDeRessource RS_InterpLesSalles{"WinCoherenceInterpretation_RS_LesSalles", "Les salles"};
constexpr TChaineDeRessource RS_InterpdesSalles{"WinCoherenceInterpretation_RS_desSalles", "des salles"};
constexpr TChaineDeRessource RS_InterpMatieres{"WinCoherenceInterpretation_RS_Matieres", "Matières : "};
constexpr TChaineDeRessource RS_InterpNbCoursAPlacer{"WinCoherenceInterpretation_RS_NbCoursAPlacer", "Nombre de cours :"};
constexpr TChaineDeRessource RS_InterpDureeAPlacer{"WinCoherenceInterpretation_RS_DureeAPlacer", "Durée à placer :"};
constexpr TChaineDeRessource RS_InterpDureePlacable{"WinCoherenceInterpretation_RS_DureePlacable", "Durée plaçable :"};
// Bilan chooses among these three by the first digits of the duration text, so a translation can
// word one, zero and several differently.
constexpr TChaineDeRessource RS_InterpDureeNonPlacee1{"WinCoherenceInterpretation_RS_DureeNonPlacee1", "ne pourra pas être placée"};
constexpr TChaineDeRessource RS_InterpDureeNonPlacee0{"WinCoherenceInterpretation_RS_DureeNonPlacee0", "ne pourront pas être placées"};
constexpr TChaineDeRessource RS_InterpDureeNonPlacee{"WinCoherenceInterpretation_RS_DureeNonPlacee", "ne pourront pas être placées"};
constexpr TChaineDeRessource RS_InterpATropDIndiposCours{"WinCoherenceInterpretation_RS_ATropDIndiposCours", " a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités communes à tous les cours."};
constexpr TChaineDeRessource RS_InterpATropDIndiposAvecProfs{"WinCoherenceInterpretation_RS_ATropDIndiposAvecProfs", " a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités communes à tous les professeurs."};
constexpr TChaineDeRessource RS_InterpATropDIndispos{"WinCoherenceInterpretation_RS_ATropDIndispos", " a trop d'indisponibilités pour permettre le placement de tous ses cours."};
constexpr TChaineDeRessource RS_InterpATropDIndiposAvecProfsEtCours{"WinCoherenceInterpretation_RS_ATropDIndiposAvecProfsEtCours", " a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités communes à tous les professeurs et à tous les cours."};
constexpr TChaineDeRessource RS_InterpATropDIndiposAvecCours{"WinCoherenceInterpretation_RS_ATropDIndiposAvecCours", " a trop d'indisponibilités pour permettre le placement de tous ses cours au vu des indisponibilités communes à tous les cours."};
constexpr TChaineDeRessource RS_InterpATropDeCours{"WinCoherenceInterpretation_RS_ATropDeCours", " a plus de cours que de places dans la semaine."};
constexpr TChaineDeRessource RS_InterpDiminuerIndisposCours{"WinCoherenceInterpretation_RS_DiminuerIndisposCours", "Diminuer les indisponibilités des cours "};
constexpr TChaineDeRessource RS_InterpDiminuerIndispos{"WinCoherenceInterpretation_RS_DiminuerIndispos", "Diminuer les indisponibilités "};
constexpr TChaineDeRessource RS_InterpDiminuerIndisposCoursOu{"WinCoherenceInterpretation_RS_DiminuerIndisposCoursOu", "Diminuer les indisponibilités des cours ou "};
constexpr TChaineDeRessource RS_InterpDiminuerCours{"WinCoherenceInterpretation_RS_DiminuerCours", "Diminuer la durée des cours "};
// The rule names come in pairs: the first form opens a sentence about a single rule, the second
// starts with a comma and is used when several are combined.
// TInterpretationEchecSimpleMaxima::Enonce drops the first comma and may turn the last into " et",
// so a translation has to keep them.
constexpr TChaineDeRessource RS_InterpMaximaHoraires{"WinCoherenceInterpretation_RS_MaximaHoraires", "Les maxima horaires"};
constexpr TChaineDeRessource RS_InterpdesMaximaHoraires{"WinCoherenceInterpretation_RS_desMaximaHoraires", ", des maxima horaires"};
constexpr TChaineDeRessource RS_InterpJournee{"WinCoherenceInterpretation_RS_Journee", " journée"};
constexpr TChaineDeRessource RS_Interpet{"WinCoherenceInterpretation_RS_et", " et"};
constexpr TChaineDeRessource RS_InterpMatin{"WinCoherenceInterpretation_RS_Matin", " matin"};
constexpr TChaineDeRessource RS_InterpApresMidi{"WinCoherenceInterpretation_RS_ApresMidi", " après-midi"};
constexpr TChaineDeRessource RS_InterpPoidsPedagogiques{"WinCoherenceInterpretation_RS_PoidsPedagogiques", "Les poids pédagogiques"};
constexpr TChaineDeRessource RS_InterpdesPoidsPedagogiques{"WinCoherenceInterpretation_RS_desPoidsPedagogiques", ", des poids pédagogiques"};
constexpr TChaineDeRessource RS_InterpPlagesLibresGaranties{"WinCoherenceInterpretation_RS_PlagesLibresGaranties", "Les plages libres garanties"};
constexpr TChaineDeRessource RS_InterpdesPlagesLibresGaranties{"WinCoherenceInterpretation_RS_desPlagesLibresGaranties", ", des plages libres garanties"};
constexpr TChaineDeRessource RS_InterpDemiJourneesTravaillees{"WinCoherenceInterpretation_RS_DemiJourneesTravaillees", "Les 1/2 journées de travail"};
constexpr TChaineDeRessource RS_InterpdesDemiJourneesTravaillees{"WinCoherenceInterpretation_RS_desDemiJourneesTravaillees", ", des 1/2 journées de travail"};
constexpr TChaineDeRessource RS_InterpJoursEcourtesGarantis{"WinCoherenceInterpretation_RS_JoursEcourtesGarantis", "Les horaires aménagés"};
constexpr TChaineDeRessource RS_InterpdesJoursEcourtesGarantis{"WinCoherenceInterpretation_RS_desJoursEcourtesGarantis", ", des horaires aménagés"};
constexpr TChaineDeRessource RS_InterpetDesIndisposCours{"WinCoherenceInterpretation_RS_etDesIndisposCours", " et des indisponibilités communes des cours"};
constexpr TChaineDeRessource RS_InterpetDesIndispos{"WinCoherenceInterpretation_RS_etDesIndispos", " et des indisponibilités"};
constexpr TChaineDeRessource RS_InterpetDesIndisposAvecProfs{"WinCoherenceInterpretation_RS_etDesIndisposAvecProfs", " (en comptant les indisponibilités communes à tous les professeurs)"};
constexpr TChaineDeRessource RS_InterpnePermettentPas{"WinCoherenceInterpretation_RS_nePermettentPas", " ne permettent pas"};
constexpr TChaineDeRessource RS_InterpLaCombinaisonDes{"WinCoherenceInterpretation_RS_LaCombinaisonDes", "La combinaison"};
constexpr TChaineDeRessource RS_InterpnePermetPas{"WinCoherenceInterpretation_RS_nePermetPas", " ne permet pas"};
constexpr TChaineDeRessource RS_InterpDeToutPlacer{"WinCoherenceInterpretation_RS_DeToutPlacer", " le placement de tous les cours."};
constexpr TChaineDeRessource RS_InterpAugmenterMaxH{"WinCoherenceInterpretation_RS_AugmenterMaxH", "Augmenter les maxima horaires "};
constexpr TChaineDeRessource RS_InterpDiminuerPLG{"WinCoherenceInterpretation_RS_DiminuerPLG", "Diminuer les plages horaires garanties "};
constexpr TChaineDeRessource RS_InterpAugmenterDJT{"WinCoherenceInterpretation_RS_AugmenterDJT", "Augmenter les demi-journées de travail autorisées "};
constexpr TChaineDeRessource RS_InterpDiminuerJEG{"WinCoherenceInterpretation_RS_DiminuerJEG", "Diminuer les horaires aménagés "};
constexpr TChaineDeRessource RS_InterpAugmenterLimitesPoids{"WinCoherenceInterpretation_RS_AugmenterLimitesPoids", "Augmenter les limites des poids pédagogiques "};
constexpr TChaineDeRessource RS_InterpDiminuerPoids{"WinCoherenceInterpretation_RS_DiminuerPoids", "Diminuer les poids pédagogiques de certaines matières "};
// The number of %s in these templates must match the arguments given by the crossed failures. A
// translation that breaks the format is replaced by the default text in FormaterTraduction.
constexpr TChaineDeRessource RS_InterpTropPeuDisposCommunesCours{"WinCoherenceInterpretation_RS_TropPeuDisposCommunesCours", "les cours de %s et %s ont trop peu de disponibilités communes pour permettre leur placement."};
constexpr TChaineDeRessource RS_InterpTropPeuDisposCommunes{"WinCoherenceInterpretation_RS_TropPeuDisposCommunes", "%s et %s ont trop peu de disponibilités communes pour permettre le placement de tous leurs cours communs."};
constexpr TChaineDeRessource RS_InterpTropPeuDisposCommunesEtCours{"WinCoherenceInterpretation_RS_TropPeuDisposCommunesEtCours", "%s, %s et leurs cours communs ont trop peu de disponibilités communes pour en permettre le placement."};
constexpr TChaineDeRessource RS_InterpTropCoursCommuns{"WinCoherenceInterpretation_RS_TropCoursCommuns", "%s et %s ont plus de cours communs que de places dans la semaine."};
constexpr TChaineDeRessource RS_InterpDiminuerIndisposCoursCommuns{"WinCoherenceInterpretation_RS_DiminuerIndisposCoursCommuns", "Diminuer les indisponibilités des cours communs "};
constexpr TChaineDeRessource RS_InterpetOu{"WinCoherenceInterpretation_RS_etOu", " et/ou "};
constexpr TChaineDeRessource RS_InterpEtOuDeLeursCoursCommuns{"WinCoherenceInterpretation_RS_EtOuDeLeursCoursCommuns", " et/ou de leurs cours communs"};
constexpr TChaineDeRessource RS_InterpDiminuerCoursCommuns{"WinCoherenceInterpretation_RS_DiminuerCoursCommuns", "Diminuer la durée des cours communs "};
constexpr TChaineDeRessource RS_InterpTropContraintesCroiseesDe{"WinCoherenceInterpretation_RS_TropContraintesCroiseesDe", "Les contraintes cumulées %s et %s ne permettent pas le placement de tous leurs cours communs."};
constexpr TChaineDeRessource RS_InterpCoursImplacable{"WinCoherenceInterpretation_RS_CoursImplacable", "Le cours ne peut pas être placé"};
constexpr TChaineDeRessource RS_InterpDuFait{"WinCoherenceInterpretation_RS_DuFait", " du fait"};
// These causes end with a comma so that any number of them can follow one another; the Enonce of a
// course without a place turns the last comma into a full stop.
constexpr TChaineDeRessource RS_InterpDuFaitDesRecres{"WinCoherenceInterpretation_RS_DuFaitDesRecres", " des récréations,"};
constexpr TChaineDeRessource RS_InterpDuFaitDeLaDP{"WinCoherenceInterpretation_RS_DuFaitDeLaDP", " de la demi-pension,"};
constexpr TChaineDeRessource RS_InterpDuFaitDesIndisposCours{"WinCoherenceInterpretation_RS_DuFaitDesIndisposCours", " des indisponibilités du cours,"};
constexpr TChaineDeRessource RS_InterpDuFaitDesIndisposRessources{"WinCoherenceInterpretation_RS_DuFaitDesIndisposRessources", " des indisponibilités des ressources,"};
constexpr TChaineDeRessource RS_InterpDuFaitDesIndispos{"WinCoherenceInterpretation_RS_DuFaitDesIndispos", " des indisponibilités du cours et des ressources,"};
constexpr TChaineDeRessource RS_InterpNePasRespecterRecres{"WinCoherenceInterpretation_RS_NePasRespecterRecres", "Permettre au cours de ne pas respecter les récréations"};
constexpr TChaineDeRessource RS_InterpdeCours{"WinCoherenceInterpretation_RS_deCours", "du cours"};
constexpr TChaineDeRessource RS_InterpdeRessources{"WinCoherenceInterpretation_RS_deRessources", "de ses ressources"};
constexpr TChaineDeRessource RS_InterpdeCoursOuRessources{"WinCoherenceInterpretation_RS_deCoursOuRessources", "du cours ou de ses ressources"};
constexpr TChaineDeRessource RS_InterpDiminuerUnCours{"WinCoherenceInterpretation_RS_DiminuerUnCours", "Diminuer la durée du cours"};
constexpr TChaineDeRessource RS_InterpScinderCours{"WinCoherenceInterpretation_RS_ScinderCours", "Scinder le cours en plusieurs cours"};
constexpr TChaineDeRessource RS_InterpCoursFilsDe{"WinCoherenceInterpretation_RS_CoursFilsDe", "Cours : fils, "};
constexpr TChaineDeRessource RS_InterpCoursComplexeDe{"WinCoherenceInterpretation_RS_CoursComplexeDe", "Cours : complexe, "};
constexpr TChaineDeRessource RS_InterpCoursSimpleDe{"WinCoherenceInterpretation_RS_CoursSimpleDe", "Cours : simple, "};
constexpr TChaineDeRessource RS_InterpPere{"WinCoherenceInterpretation_RS_Pere", "père"};
constexpr TChaineDeRessource RS_InterpLesContraintesClasse{"WinCoherenceInterpretation_RS_LesContraintesClasse", "Les contraintes de la classe"};
constexpr TChaineDeRessource RS_InterpLesContraintesCroisees{"WinCoherenceInterpretation_RS_LesContraintesCroisees", "Les contraintes croisées de la classe et du professeur"};
constexpr TChaineDeRessource RS_InterpLesContraintesClasseEtIntersectonProfs{"WinCoherenceInterpretation_RS_LesContraintesClasseEtIntersectonProfs", "Les contraintes de la classe et les indisponibilités communes aux professeurs"};
constexpr TChaineDeRessource RS_InterpDiminuerContraintesMatieres{"WinCoherenceInterpretation_RS_DiminuerContraintesMatieres", "Rendre les contraintes matières moins contraignantes "};

std::string interpT(const TChaineDeRessource& c) { return TexteRessource(c); }

// Diagnostics are grouped by the wording they lead to. Meeting one member is enough for a group to
// be mentioned, and NormaliserDiagnostics widens four of these groups to their full extent.
constexpr TypeDiagnostics interpMaxima = TypeDiagnostics::Intervalle(4, 11);
constexpr TypeDiagnostics interpIndispos = TypeDiagnostics::De({29, 30, 31, 32, 42, 43, 44, 51, 52});
constexpr TypeDiagnostics interpOccupation = TypeDiagnostics::Intervalle(47, 49);
// The same bounds as in TVTypeFrequenceDomaine::RemplirEchec, where they select the weighted row;
// the two places have to stay in step.
constexpr TypeDiagnostics interpPoids = TypeDiagnostics::Intervalle(33, 36);
constexpr TypeDiagnostics interpDemiPension = TypeDiagnostics::De({40, 41});
constexpr TypeDiagnostics interpMatieres = TypeDiagnostics::Intervalle(14, 19) | TypeDiagnostics::Intervalle(21, 28);
// These rules have a single diagnostic each, so they are tested with Contient rather than
// Rencontre.
constexpr std::uint32_t interpRecres = 20, interpPlagesLibres = 12, interpDemiJournees = 13, interpEcourtes = 54;

// Text that goes into the HTML passes through here first; the tags themselves are added
// afterwards, or they would be escaped as well.
std::string interpHtml(std::string_view texte) { return EchapperSgml(texte, false); }

// A missing list gives an empty vector, so callers can loop without testing for null. The vector
// counts from 0, whereas the source list is read from 1 elsewhere in these methods.
std::vector<std::uint32_t> interpListe(const TPossede<TTableauIndices>& l) {
  std::vector<std::uint32_t> v;
  if (l) l->VersTableauCardinal(v);
  return v;
}

std::string interpRogner(std::string t) {
  // Control characters count as blanks too. The unsigned parameter matters for UTF-8: as signed
  // chars, the bytes of an accented letter would be negative and would be cut off as blanks.
  auto blanc = [](unsigned char c) { return c <= ' '; };
  while (!t.empty() && blanc(static_cast<unsigned char>(t.back()))) t.pop_back();
  std::size_t i = 0;
  while (i < t.size() && blanc(static_cast<unsigned char>(t[i]))) ++i;
  return t.substr(i);
}

std::string interpDuree(ISourceInterpretation& source, std::int64_t pasDoubles) {
  // Hours are counted over two weeks, hence the half: a course of 4 steps every week is held as 8
  // and shown as 4. Dividing as a double keeps odd values, so 7 gives 3.5 steps.
  return interpRogner(source.TexteNombreDePas(static_cast<double>(pasDoubles) / 2.0));
}

// Goes through UTF-32 so that accented letters are lowered as whole characters and not byte by
// byte.
std::string interpMinuscules(std::string_view t) { return platform::DepuisUtf32(platform::Minuscules(platform::VersUtf32(t))); }

// True when the text begins with that digit not followed by another digit.
bool interpCommencePar(std::string_view t, char chiffre) {
  // For the digit 1, "1h30" and "1" match but "12h00" does not, since its second character is also
  // a digit. An empty text matches nothing.
  return !t.empty() && t[0] == chiffre && (t.size() == 1 || t[1] < '0' || t[1] > '9');
}

void interpOctets(std::vector<unsigned char>& image, std::uint64_t v, int n) {
  // Writes the low byte first whatever the machine's byte order, which keeps the fingerprint
  // identical across platforms: 0x0102 on 4 bytes gives 02 01 00 00.
  for (int i = 0; i < n; ++i) image.push_back(static_cast<unsigned char>(v >> (8 * i) & 0xFF));
}

std::string interpLigne(std::string_view texte) { return interpT(RS_InterpTiret) + std::string(texte); }

// The line of a simple failure's unavailability mode (none for mode 0 unless asked).
std::string interpActionModeSimple(std::uint8_t mode) {
  // Mode 1 blames the courses, 2 the resource, 3 both; any other value falls back to shortening
  // the courses. Each text ends with a space because the caller appends a noun such as "du
  // professeur".
  switch (mode) {
    case 1: return interpT(RS_InterpDiminuerIndisposCours);
    case 2: return interpT(RS_InterpDiminuerIndispos);
    case 3: return interpT(RS_InterpDiminuerIndisposCoursOu);
    default: return interpT(RS_InterpDiminuerCours);
  }
}

std::string interpLigneModeCroise(std::uint8_t mode, const std::string& w1d, const std::string& w2d) {
  // Modes 1 and default add a space by hand after " et", which has none at its end; " et/ou "
  // already carries both of its spaces.
  switch (mode) {
    case 1: return interpLigne(interpT(RS_InterpDiminuerIndisposCoursCommuns) + w1d + interpT(RS_Interpet) + " " + w2d);
    case 2: return interpLigne(interpT(RS_InterpDiminuerIndispos) + w1d + interpT(RS_InterpetOu) + w2d);
    case 3:
      return interpLigne(interpT(RS_InterpDiminuerIndispos) + w1d + interpT(RS_InterpetOu) + w2d +
                         interpT(RS_InterpEtOuDeLeursCoursCommuns));
    default: return interpLigne(interpT(RS_InterpDiminuerCoursCommuns) + w1d + interpT(RS_Interpet) + " " + w2d);
  }
}

}  // namespace

// --- Shared routines ------------------------------------------------------------------------

bool TContraintesHoraires::AMaxima() const {
  // Lu is false in a default structure, so constraints that were not read answer false here and in
  // the three tests that follow.
  return Lu && MaxHeuresParJour + MaxHeuresMatin + MaxHeuresApresMidi != 0;
}
bool TContraintesHoraires::APlagesLibres() const { return Lu && JoursLibresGarantis + DemiJoursLibresGarantis != 0; }
bool TContraintesHoraires::ADemiJourneesTravaillees() const {
  // A limit of 8 or more half-days counts as no constraint; a limit of 7 does.
  return Lu && (MaxMatinsTravailles < 8 || MaxApresMidisTravailles < 8 || TravailEnDemiJournee);
}
bool TContraintesHoraires::AJoursEcourtes() const {
  // A shortened day needs both a number of days and a number of hours; one without the other is no
  // constraint.
  return Lu && ((JoursEcourtesMatin != 0 && HeuresEcourteesMatin != 0) ||
                (JoursEcourtesApresMidi != 0 && HeuresEcourteesApresMidi != 0));
}

std::string FormaterTraduction(std::string_view traduction, const TChaineDeRessource& chaine,
                               std::initializer_list<TArgFormat> arguments) {
  try {
    // A translation is outside data and its placeholders may not fit the arguments. The default
    // text of the same resource then takes over, so the user gets a French sentence instead of an
    // exception. An error in the default text itself is not caught.
    return Formater(traduction, arguments);
  } catch (const EErreurFormat&) {
    return Formater(chaine.Texte, arguments);
  }
}

std::string FormaterRessource(const TChaineDeRessource& chaine, std::initializer_list<TArgFormat> arguments) {
  return FormaterTraduction(TexteRessource(chaine), chaine, arguments);
}

// The four forms are, in order: subject singular, "of" singular, subject plural, "of" plural.
// Callers pick them by index, so the order is fixed; the sentences below use 0 and 1.
std::array<std::string, 4> MotsDuGenre(std::uint8_t genre) {
  switch (genre) {
    case 0: return {interpT(RS_InterpLeProf), interpT(RS_InterpduProf), interpT(RS_InterpLesProfs), interpT(RS_InterpdesProfs)};
    case 1:
      return {interpT(RS_InterpLeCours), interpT(RS_InterpduCours), interpT(RS_InterpLesCours), interpT(RS_InterpdesCours)};
    case 2:
      return {interpT(RS_InterpLaClasse), interpT(RS_InterpdeLaClasse), interpT(RS_InterpLesClasses),
              interpT(RS_InterpdesClasses)};
    case 4:
      return {interpT(RS_InterpLaSalle), interpT(RS_InterpdeLaSalle), interpT(RS_InterpLesSalles),
              interpT(RS_InterpdesSalles)};
    // Kinds without their own words, such as 3, get a general French wording that is not looked up
    // for translation.
    default: return {"La ressource", "de la ressource", "Les ressources", "des ressources"};
  }
}

TContraintesHoraires LireContraintesHoraires(ISourceContraintesHoraires& source, std::uint8_t genre, std::uint32_t numero) {
  // Just teachers (0) and classes (2) have hourly constraints. Other kinds return with Lu false,
  // so the tests on the structure all answer false.
  if (genre != 0 && genre != 2) return {};
  TContraintesHoraires c = source.ContraintesHoraires(genre, numero);
  c.Lu = true;
  // The free-day guarantees are dropped for a class, so APlagesLibres is false for it and a
  // suggestion about them names the teacher alone.
  if (genre == 2) c.JoursLibresGarantis = c.DemiJoursLibresGarantis = 0;
  return c;
}

TypeDiagnostics NormaliserDiagnostics(TypeDiagnostics e) {
  TypeDiagnostics r = e;
  // One diagnostic of a group brings in the whole group: {5, 20} becomes 4 to 11 plus 20. Failures
  // that differ just by which member was refused thus compare equal. Diagnostics outside the four
  // groups are kept as they are.
  for (TypeDiagnostics g : {interpMaxima, interpIndispos, interpOccupation, interpPoids})
    if (e.Rencontre(g)) r = r | g;
  return r;
}

// --- TInterpretationEchec ---------------------------------------------------------------------

TInterpretationEchec::TInterpretationEchec(std::unique_ptr<TVerificateurEchecAcces> echec)
    : EchecPossede(std::move(echec)) {}

TInterpretationEchec::~TInterpretationEchec() = default;

std::unique_ptr<TInterpretationEchec> TInterpretationEchec::CreerInterpretation(
    std::unique_ptr<TVerificateurEchecAcces> echec) {
  // There is nothing to explain without a diagnostic, so the caller must expect null. The failure
  // is held by value here and is freed on that path.
  if (!echec || echec->EnsembleReduit.EstVide()) return nullptr;
  // True when nothing is left beyond occupation and unavailability: {29, 47} gives true, {29, 5}
  // gives false because the hourly maximum 5 remains. It decides between the Occupation and Maxima
  // classes of variants 1 to 3.
  const bool sansAutreRegle = (echec->EnsembleReduit - interpOccupation - interpIndispos).EstVide();
  switch (echec->Variante) {
    case 1:
    case 3:
      if (sansAutreRegle) return std::make_unique<TInterpretationEchecSimpleOccupation>(std::move(echec));
      return std::make_unique<TInterpretationEchecSimpleMaxima>(std::move(echec));
    case 2:
      if (sansAutreRegle) return std::make_unique<TInterpretationEchecCroiseOccupation>(std::move(echec));
      return std::make_unique<TInterpretationEchecCroiseMaxima>(std::move(echec));
    // Variants 4 and 5 have one class each, whatever the set contains.
    case 4: return std::make_unique<TInterpretationEchecCoursNonPlacable>(std::move(echec));
    case 5: return std::make_unique<TInterpretationEchecMatiere>(std::move(echec));
    // The unknown variant also gives null, and the failure is freed with the parameter.
    default: return nullptr;
  }
}

std::uint32_t TInterpretationEchec::EmpreinteEchec(const TVerificateurEchecAcces& e) {
  std::vector<unsigned char> image;
  // Each field has a fixed width and place in the image. Changing a width or the order changes the
  // resulting fingerprints, so they would no longer match values computed earlier.
  interpOctets(image, e.EnsembleReduit.Bits, 8);
  interpOctets(image, e.GenreRessource, 1);
  interpOctets(image, e.Numero, 4);
  for (std::uint8_t o : e.Domaine.Octets) image.push_back(o);
  interpOctets(image, e.GenreRessourcesLiees, 1);
  const std::vector<std::uint32_t> liees = interpListe(e.RessourcesLiees), matieres = interpListe(e.Matieres);
  // Just the first linked resource and the first subject take part, with 0 standing for none, so
  // these two fields keep the same size in any case.
  interpOctets(image, liees.empty() ? 0 : liees.front(), 4);
  interpOctets(image, matieres.empty() ? 0 : matieres.front(), 4);
  // Parts are added under the same conditions in which Detail shows them for a class: variants 1
  // and 5. Hours and courses stay out, so two failures that differ in nothing else share a
  // fingerprint.
  if (e.GenreRessource == 2 && (e.Variante == 1 || e.Variante == 5))
    for (std::uint32_t p : interpListe(e.Parties)) interpOctets(image, p, 4);
  // With a null buffer zlib returns the initial value of the checksum; the next call continues
  // from it over the whole image.
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, image.data(), static_cast<uInt>(image.size()));
  return static_cast<std::uint32_t>(crc);
}

std::int32_t TInterpretationEchec::NombreRessourcesSecondaires() const {
  const std::int32_t n = EchecPossede->RessourcesLiees ? EchecPossede->RessourcesLiees->GetNombreElements() : 0;
  // Folds the count into none, one or several: 5 linked resources give 2. The wording depends on
  // these three cases, not on the exact number.
  return n <= 0 ? 0 : n == 1 ? 1 : 2;
}

TypeDiagnostics TInterpretationEchec::Signature() const {
  // Works on the widened set, so failures that read the same to the user get the same signature.
  TypeDiagnostics s = NormaliserDiagnostics(Refuses());
  // The subject diagnostics are added as a block for variant 5, so two such failures do not differ
  // by which subject rule was refused.
  if (EchecPossede->Variante == 5) s = s | interpMatieres;
  return s;
}

// The texts treat 1 as the courses' unavailability, 2 as the resources', 3 as both and other
// values as neither.
std::uint8_t TInterpretationEchec::Mode() const { return ModeIndisponibilite(Refuses()); }

std::string TInterpretationEchec::DetailBase(ISourceInterpretation& source) const {
  const TVerificateurEchecAcces& e = *EchecPossede;
  std::string t = "<p>" + interpHtml(LibelleGenreRessource(e.GenreRessource)) + " : " +
                  interpHtml(source.NomRessource(e.GenreRessource, e.Numero)) + "</p>";
  // A single linked resource is named; with several, the statement speaks of them as a group and
  // no name is given. Element counts from 1, so Element(1) is the first.
  if (NombreRessourcesSecondaires() == 1)
    t += "<p>" + interpHtml(LibelleGenreRessource(e.GenreRessourcesLiees)) + " : " +
         interpHtml(source.NomRessource(e.GenreRessourcesLiees, e.RessourcesLiees->Element(1))) + "</p>";
  return t;
}

std::string TInterpretationEchec::DetailParties(ISourceInterpretation& source) const {
  const std::vector<std::uint32_t> parties = interpListe(EchecPossede->Parties);
  if (parties.empty()) return {};
  std::string libelle;
  if (parties.size() == 1) {
    // One part takes the singular name of kind 3; several take the translated plural, or "Parties"
    // when the key has no translation.
    libelle = LibelleGenreRessource(3);
  } else {
    TraduireCle("WinConstParties", libelle);
    if (libelle.empty()) libelle = "Parties";
  }
  // The indent is written as an entity outside interpHtml, which would otherwise show it as plain
  // text. The first part has no comma, so it is written apart from the loop; the empty list has
  // already returned above.
  std::string t = "<p>&nbsp;&nbsp;" + interpHtml(libelle) + " : " + interpHtml(source.NomRessource(3, parties[0]));
  for (std::size_t i = 1; i < parties.size(); ++i) t += ", " + interpHtml(source.NomRessource(3, parties[i]));
  return t + "</p>";
}

std::string TInterpretationEchec::Detail(ISourceInterpretation& source) const { return DetailBase(source); }

void TInterpretationEchec::Extraire(ISourceInterpretation& source) const {
  const TVerificateurEchecAcces& e = *EchecPossede;
  // Clears a kind before marking in it, so that the selection shows this failure alone and not
  // what an earlier one left.
  source.EffacerExtraction(e.GenreRessource);
  source.MarquerExtraction(e.GenreRessource, e.Numero);
  const std::vector<std::uint32_t> liees = interpListe(e.RessourcesLiees);
  // Without linked resources the selection of their kind is left alone, as the failure says
  // nothing about it.
  if (!liees.empty()) {
    source.EffacerExtraction(e.GenreRessourcesLiees);
    for (std::uint32_t r : liees) source.MarquerExtraction(e.GenreRessourcesLiees, r);
  }
  // Kind 1 is the courses. It is cleared even when the failure lists none, which leaves an empty
  // selection.
  source.EffacerExtraction(1);
  for (std::uint32_t c : interpListe(e.Cours)) source.MarquerExtraction(1, c);
}

std::string TInterpretationEchec::Bilan(ISourceInterpretation& source) const {
  const TVerificateurEchecAcces& e = *EchecPossede;
  // Signed 64-bit values, so that d - n below may go negative before it is clamped to 0.
  const std::int64_t d = e.HeuresEnJeu, n = e.HeuresNonPlacees;
  const std::string nonPlace = interpDuree(source, n);
  // The choice rests on the displayed text, not on the number, because French agrees with what is
  // read: "1h30" takes the singular, "12h00" the plural. Zero has its own entry.
  const TChaineDeRessource& verbe = interpCommencePar(nonPlace, '1')   ? RS_InterpDureeNonPlacee1
                                    : interpCommencePar(nonPlace, '0') ? RS_InterpDureeNonPlacee0
                                                                       : RS_InterpDureeNonPlacee;
  const std::int32_t nbCours = e.Cours ? e.Cours->GetNombreElements() : 0;
  // Tags belong to the template and the arguments are escaped one by one. With d = 20 and n = 3
  // the lines show 10 steps to place, 8.5 that can be placed and 1.5 that cannot, in the source's
  // own notation.
  return Formater("<br/><p>%s %d</p><p>%s %s</p><p>%s <Font Color=\"red\">%s</Font></p><p>&raquo; %s %s</p>",
                  {interpHtml(interpT(RS_InterpNbCoursAPlacer)), nbCours, interpHtml(interpT(RS_InterpDureeAPlacer)),
                   interpHtml(interpDuree(source, d)), interpHtml(interpT(RS_InterpDureePlacable)),
                   interpHtml(interpDuree(source, std::max<std::int64_t>(d - n, 0))), interpHtml(nonPlace),
                   interpHtml(interpT(verbe))});
}

// --- Simple failures -----------------------------------------------------------------------------

std::string TInterpretationEchecSimpleOccupation::Detail(ISourceInterpretation& source) const {
  std::string t = DetailBase(source);
  // Parts are shown for a class of variant 1; variant 3 shares this class but leaves them out.
  if (Echec().Variante == 1 && Echec().GenreRessource == 2) t += DetailParties(source);
  return t;
}

std::string TInterpretationEchecSimpleOccupation::Enonce(ISourceInterpretation&) const {
  // With several linked resources the unavailability comes from what they have in common, so modes
  // 2 and 3 switch to the sentences that mention all the teachers.
  const bool plusieurs = NombreRessourcesSecondaires() == 2;
  std::string t = MotsDuGenre(Echec().GenreRessource)[0];
  switch (Mode()) {
    case 1: return t + interpT(RS_InterpATropDIndiposCours);
    case 2: return t + interpT(plusieurs ? RS_InterpATropDIndiposAvecProfs : RS_InterpATropDIndispos);
    case 3: return t + interpT(plusieurs ? RS_InterpATropDIndiposAvecProfsEtCours : RS_InterpATropDIndiposAvecCours);
    // No unavailability is involved: there are simply more courses than places.
    default: return t + interpT(RS_InterpATropDeCours);
  }
}

std::vector<std::string> TInterpretationEchecSimpleOccupation::Suggestions(ISourceInterpretation&) const {
  // A single action is enough here. In mode 0 interpActionModeSimple answers with shortening the
  // courses, which matches the last sentence of Enonce.
  return {interpLigne(interpActionModeSimple(Mode()) + MotsDuGenre(Echec().GenreRessource)[1])};
}

std::string TInterpretationEchecSimpleMaxima::Detail(ISourceInterpretation& source) const {
  std::string t = DetailBase(source);
  if (Echec().Variante == 1 && Echec().GenreRessource == 2) t += DetailParties(source);
  return t;
}

std::string TInterpretationEchecSimpleMaxima::Enonce(ISourceInterpretation& source) const {
  const TypeDiagnostics s = Refuses();
  const std::uint8_t mode = Mode();
  const bool u = s.Rencontre(interpIndispos);
  const bool maxima = s.Rencontre(interpMaxima), poids = s.Rencontre(interpPoids);
  const bool plages = s.Contient(interpPlagesLibres), demi = s.Contient(interpDemiJournees),
             ecourtes = s.Contient(interpEcourtes);
  // Counts the causes to choose between a sentence about one rule and one about a combination.
  // Nothing but c > 1 matters, so unavailability may be counted through both the mode and u
  // without changing the outcome: maxima alone give 1, maxima with unavailability at least 2.
  std::int32_t c = maxima + poids + plages + demi + ecourtes;
  c += mode == 1 || mode == 2 ? 1 : mode == 3 ? 2 : 0;
  c += u ? 1 : 0;
  const bool pluriel = c > 1;
  std::string t;
  if (maxima) {
    // In a combination the fragment begins with ", des"; alone it is the subject of the sentence.
    // The rules below follow the same pattern.
    t += interpT(pluriel ? RS_InterpdesMaximaHoraires : RS_InterpMaximaHoraires);
    const TContraintesHoraires ch = LireContraintesHoraires(source, Echec().GenreRessource, Echec().Numero);
    // Collects the maxima the resource really has: 4 for the day, 5 for the morning, 6 for the
    // afternoon. A kind without hourly constraints leaves the set empty.
    TypeDiagnostics possedes;
    if (ch.MaxHeuresParJour != 0) possedes.Inclure(4);
    if (ch.MaxHeuresMatin != 0) possedes.Inclure(5);
    if (ch.MaxHeuresApresMidi != 0) possedes.Inclure(6);
    // The periods are named just when the resource has a maximum that is not at fault; if all of
    // its maxima are refused, the general wording says enough. With 4, 5 and 6 defined and 4 and 6
    // refused, the text gains " journée et après-midi".
    if (!(possedes - s).EstVide()) {
      std::string separateur;
      if (s.Contient(4)) {
        t += interpT(RS_InterpJournee);
        // The separator is set once a period has been written, so " et" does not appear before the
        // first one.
        separateur = interpT(RS_Interpet);
      }
      if (s.Contient(5)) {
        t += separateur + interpT(RS_InterpMatin);
        separateur = interpT(RS_Interpet);
      }
      if (s.Contient(6)) t += separateur + interpT(RS_InterpApresMidi);
    }
  }
  if (poids) t += interpT(pluriel ? RS_InterpdesPoidsPedagogiques : RS_InterpPoidsPedagogiques);
  if (plages) t += interpT(pluriel ? RS_InterpdesPlagesLibresGaranties : RS_InterpPlagesLibresGaranties);
  if (demi) t += interpT(pluriel ? RS_InterpdesDemiJourneesTravaillees : RS_InterpDemiJourneesTravaillees);
  if (ecourtes) t += interpT(pluriel ? RS_InterpdesJoursEcourtesGarantis : RS_InterpJoursEcourtesGarantis);
  // Removes the comma of the first fragment: ", des maxima horaires, des poids pédagogiques" loses
  // its first character and keeps the space that follows "La combinaison". The comma is a single
  // byte, which makes erasing one char correct. The text can be empty when unavailability was
  // counted without any of the rules above.
  if (pluriel && !t.empty()) t.erase(0, 1);
  if (u) {
    if (mode == 1) {
      t += interpT(RS_InterpetDesIndisposCours);
    } else {
      // This ending starts with " et", so it closes the enumeration and the earlier commas can
      // stay.
      t += interpT(RS_InterpetDesIndispos);
      if (NombreRessourcesSecondaires() == 2) t += interpT(RS_InterpetDesIndisposAvecProfs);
    }
  } else if (const std::size_t v = t.rfind(','); v != std::string::npos) {
    // Without unavailability the last comma becomes " et": " des maxima horaires, des poids
    // pédagogiques" reads " des maxima horaires et des poids pédagogiques". It has to follow the
    // removal of the first comma, or a lone fragment would begin with " et".
    t.replace(v, 1, interpT(RS_Interpet));
  }
  // The combination is a singular subject and a lone rule a plural one, hence the two verb forms.
  if (pluriel)
    t = interpT(RS_InterpLaCombinaisonDes) + t + interpT(RS_InterpnePermetPas);
  else
    t += interpT(RS_InterpnePermettentPas);
  return t + interpT(RS_InterpDeToutPlacer);
}

std::vector<std::string> TInterpretationEchecSimpleMaxima::Suggestions(ISourceInterpretation&) const {
  const TypeDiagnostics s = Refuses();
  const std::string w1d = MotsDuGenre(Echec().GenreRessource)[1];
  std::vector<std::string> l;
  // Mode 0 is skipped because its text would be the same as the line added at the end in any case.
  if (const std::uint8_t mode = Mode(); mode != 0) l.push_back(interpLigne(interpActionModeSimple(mode) + w1d));
  if (s.Rencontre(interpMaxima)) l.push_back(interpLigne(interpT(RS_InterpAugmenterMaxH) + w1d));
  if (s.Contient(interpPlagesLibres)) l.push_back(interpLigne(interpT(RS_InterpDiminuerPLG) + w1d));
  if (s.Contient(interpDemiJournees)) l.push_back(interpLigne(interpT(RS_InterpAugmenterDJT) + w1d));
  if (s.Contient(interpEcourtes)) l.push_back(interpLigne(interpT(RS_InterpDiminuerJEG) + w1d));
  if (s.Rencontre(interpPoids)) {
    // These two lines concern the subjects' weights and limits, so they name no resource.
    l.push_back(interpLigne(interpT(RS_InterpAugmenterLimitesPoids)));
    l.push_back(interpLigne(interpT(RS_InterpDiminuerPoids)));
  }
  // Shortening the courses can help whatever the cause, so it closes the list without a condition
  // and the list is not empty.
  l.push_back(interpLigne(interpT(RS_InterpDiminuerCours) + w1d));
  return l;
}

// --- Crossed failures ------------------------------------------------------------------------------

std::string TInterpretationEchecCroiseOccupation::Enonce(ISourceInterpretation&) const {
  const std::string w1 = MotsDuGenre(Echec().GenreRessource)[0];
  // The second noun stands in the middle of the sentence, so its capital is lowered: "Le
  // professeur et la classe".
  const std::string w2 = interpMinuscules(MotsDuGenre(Echec().GenreRessourcesLiees)[0]);
  switch (Mode()) {
    // The mode selects who lacks common places: the courses, the two resources or all of them.
    // Otherwise the common courses outnumber the places.
    case 1: return FormaterRessource(RS_InterpTropPeuDisposCommunesCours, {w1, w2});
    case 2: return FormaterRessource(RS_InterpTropPeuDisposCommunes, {w1, w2});
    case 3: return FormaterRessource(RS_InterpTropPeuDisposCommunesEtCours, {w1, w2});
    default: return FormaterRessource(RS_InterpTropCoursCommuns, {w1, w2});
  }
}

std::vector<std::string> TInterpretationEchecCroiseOccupation::Suggestions(ISourceInterpretation&) const {
  // Takes the "of" forms, as each action ends with "du professeur" or "de la classe".
  return {interpLigneModeCroise(Mode(), MotsDuGenre(Echec().GenreRessource)[1],
                                MotsDuGenre(Echec().GenreRessourcesLiees)[1])};
}

std::string TInterpretationEchecCroiseMaxima::Enonce(ISourceInterpretation&) const {
  // One general sentence covers every mix of rules; the suggestions tell them apart.
  return FormaterRessource(RS_InterpTropContraintesCroiseesDe,
                           {MotsDuGenre(Echec().GenreRessource)[1], MotsDuGenre(Echec().GenreRessourcesLiees)[1]});
}

std::vector<std::string> TInterpretationEchecCroiseMaxima::Suggestions(ISourceInterpretation& source) const {
  const TVerificateurEchecAcces& e = Echec();
  const TypeDiagnostics s = Refuses();
  const std::string w1d = MotsDuGenre(e.GenreRessource)[1], w2d = MotsDuGenre(e.GenreRessourcesLiees)[1];
  std::vector<std::string> l;
  // Mode 0 is left out because the last line of this method already gives the same text.
  if (const std::uint8_t mode = Mode(); mode != 0) l.push_back(interpLigneModeCroise(mode, w1d, w2d));
  const TContraintesHoraires c1 = LireContraintesHoraires(source, e.GenreRessource, e.Numero);
  // Just the first linked resource is read. Without one, the default structure has Lu false and
  // its tests answer false.
  const TContraintesHoraires c2 =
      NombreRessourcesSecondaires() > 0
          ? LireContraintesHoraires(source, e.GenreRessourcesLiees, e.RessourcesLiees->Element(1))
          : TContraintesHoraires{};
  // Names the resources that really have the constraint, so the user is not sent to change one
  // that is not set. If the teacher has maxima and the class none, the line ends with "du
  // professeur"; with both, the names are joined by " et/ou "; with neither, the action stands
  // without a name.
  auto qui = [&](bool a1, bool a2) {
    if (a1 && a2) return w1d + interpT(RS_InterpetOu) + w2d;
    return a1 ? w1d : a2 ? w2d : std::string();
  };
  if (s.Rencontre(interpMaxima)) l.push_back(interpLigne(interpT(RS_InterpAugmenterMaxH) + qui(c1.AMaxima(), c2.AMaxima())));
  // A class cannot be named here, since LireContraintesHoraires zeroes its free-day guarantees.
  if (s.Contient(interpPlagesLibres))
    l.push_back(interpLigne(interpT(RS_InterpDiminuerPLG) + qui(c1.APlagesLibres(), c2.APlagesLibres())));
  if (s.Contient(interpDemiJournees))
    l.push_back(interpLigne(interpT(RS_InterpAugmenterDJT) +
                            qui(c1.ADemiJourneesTravaillees(), c2.ADemiJourneesTravaillees())));
  if (s.Contient(interpEcourtes))
    l.push_back(interpLigne(interpT(RS_InterpDiminuerJEG) + qui(c1.AJoursEcourtes(), c2.AJoursEcourtes())));
  if (s.Rencontre(interpPoids)) {
    l.push_back(interpLigne(interpT(RS_InterpAugmenterLimitesPoids)));
    l.push_back(interpLigne(interpT(RS_InterpDiminuerPoids)));
  }
  // Added whatever the set contains; the space after " et" is written by hand because the fragment
  // ends without one.
  l.push_back(interpLigne(interpT(RS_InterpDiminuerCoursCommuns) + w1d + interpT(RS_Interpet) + " " + w2d));
  return l;
}

// --- A course without a place --------------------------------------------------------------------

std::string TInterpretationEchecCoursNonPlacable::Detail(ISourceInterpretation& source) const {
  TInfosCoursInterpretation infos;
  // When the source has no information for this course, the detail is empty rather than a
  // half-filled paragraph.
  if (!source.InfosCours(Numero(), Echec().Domaine, infos)) return {};
  std::string t = "<p>";
  // A child course is announced as such even if it is also complex, because that test comes first.
  // The father's duration is added further down in the same case.
  t += interpHtml(interpT(infos.EstFils    ? RS_InterpCoursFilsDe
                          : infos.Complexe ? RS_InterpCoursComplexeDe
                                           : RS_InterpCoursSimpleDe));
  t += interpHtml(infos.Duree);
  if (infos.EstFils) t += " (" + interpHtml(interpT(RS_InterpPere)) + " " + interpHtml(infos.DureePere) + ")";
  // Frequency 2 is shown without a label; any other is spelled out after the duration.
  if (infos.Frequence != 2) t += ", " + interpHtml(infos.LibelleFrequence);
  std::string ressources = infos.Professeurs;
  // The comma appears just between two non-empty texts, so classes alone do not start with one,
  // and the colon below is left out when both are empty.
  if (!infos.Classes.empty()) ressources += (ressources.empty() ? "" : ", ") + infos.Classes;
  if (!ressources.empty()) t += " : " + interpHtml(ressources);
  return t + "</p>";
}

void TInterpretationEchecCoursNonPlacable::Extraire(ISourceInterpretation& source) const {
  // Replaces the base version without calling it: the failure's number is here a course, so the
  // kind of the courses is the only selection touched.
  source.EffacerExtraction(1);
  source.MarquerExtraction(1, Numero());
}

std::string TInterpretationEchecCoursNonPlacable::Enonce(ISourceInterpretation&) const {
  // Occupation is removed because it has no wording of its own here. A failure made of occupation
  // alone leaves r empty and reads "Le cours ne peut pas être placé."
  const TypeDiagnostics r = Refuses() - interpOccupation;
  std::string t = interpT(RS_InterpCoursImplacable);
  // Opens the list of causes that the following lines fill; with an empty set it would be left
  // hanging.
  if (!r.EstVide()) t += interpT(RS_InterpDuFait);
  if (r.Contient(interpRecres)) t += interpT(RS_InterpDuFaitDesRecres);
  if (r.Rencontre(interpDemiPension)) t += interpT(RS_InterpDuFaitDeLaDP);
  // The mode is taken from r, the same set that decided on " du fait".
  switch (ModeIndisponibilite(r)) {
    case 1: t += interpT(RS_InterpDuFaitDesIndisposCours); break;
    case 2: t += interpT(RS_InterpDuFaitDesIndisposRessources); break;
    case 3: t += interpT(RS_InterpDuFaitDesIndispos); break;
    default: break;
  }
  // The last cause ends with a comma that becomes the full stop: " du fait des récréations, de la
  // demi-pension," ends as "de la demi-pension.". Without a listed cause the stop is appended.
  if (!t.empty() && t.back() == ',')
    t.back() = '.';
  else
    t += '.';
  return t;
}

std::vector<std::string> TInterpretationEchecCoursNonPlacable::Suggestions(ISourceInterpretation&) const {
  std::vector<std::string> l;
  // Breaks are a rule the course can be exempted from, so this action comes before those on
  // unavailability.
  if (Refuses().Contient(interpRecres)) l.push_back(interpLigne(interpT(RS_InterpNePasRespecterRecres)));
  switch (Mode()) {
    case 1: l.push_back(interpLigne(interpT(RS_InterpDiminuerIndispos) + interpT(RS_InterpdeCours))); break;
    case 2: l.push_back(interpLigne(interpT(RS_InterpDiminuerIndispos) + interpT(RS_InterpdeRessources))); break;
    case 3: l.push_back(interpLigne(interpT(RS_InterpDiminuerIndispos) + interpT(RS_InterpdeCoursOuRessources))); break;
    default: break;
  }
  // Shortening or splitting the course is offered whatever the cause, so the list holds at least
  // these two lines.
  l.push_back(interpLigne(interpT(RS_InterpDiminuerUnCours)));
  l.push_back(interpLigne(interpT(RS_InterpScinderCours)));
  return l;
}

std::string TInterpretationEchecCoursNonPlacable::Bilan(ISourceInterpretation& source) const {
  // A single course either has a place or not, so the balance is reduced to its duration, halved
  // by interpDuree like the others. The base version's course count and unplaced part are left
  // out.
  return "<p>" + interpHtml(interpT(RS_InterpDureeAPlacer)) + " " + interpHtml(interpDuree(source, Echec().HeuresEnJeu)) +
         "</p>";
}

// --- A class with its subject constraints ----------------------------------------------------------

std::string TInterpretationEchecMatiere::Detail(ISourceInterpretation& source) const {
  std::string t = DetailBase(source);
  // The kind is enough of a test: CreerInterpretation builds this class for variant 5 alone.
  if (Echec().GenreRessource == 2) t += DetailParties(source);
  t += "<p>" + interpHtml(interpT(RS_InterpMatieres));
  // The flag puts commas between the codes and none before the first. Without subjects the heading
  // stands alone.
  bool premier = true;
  for (std::uint32_t m : interpListe(Echec().Matieres)) {
    if (!premier) t += ", ";
    t += interpHtml(source.CodeMatiere(m));
    premier = false;
  }
  return t + "</p>";
}

void TInterpretationEchecMatiere::Extraire(ISourceInterpretation& source) const {
  // The base version handles resources and courses first; subjects have their own clear and mark
  // calls because they are not one of the numbered kinds.
  TInterpretationEchec::Extraire(source);
  source.EffacerExtractionMatieres();
  for (std::uint32_t m : interpListe(Echec().Matieres)) source.MarquerExtractionMatiere(m);
}

std::string TInterpretationEchecMatiere::Enonce(ISourceInterpretation&) const {
  const std::int32_t n = NombreRessourcesSecondaires();
  // No linked resource: the class alone is blamed. One: its constraints crossed with the
  // teacher's. Several: the class together with what the teachers' unavailabilities have in
  // common.
  const std::string t = interpT(n == 0   ? RS_InterpLesContraintesClasse
                                : n == 1 ? RS_InterpLesContraintesCroisees
                                         : RS_InterpLesContraintesClasseEtIntersectonProfs);
  return t + interpT(RS_InterpnePermettentPas) + interpT(RS_InterpDeToutPlacer);
}

std::vector<std::string> TInterpretationEchecMatiere::Suggestions(ISourceInterpretation&) const {
  const TypeDiagnostics s = Refuses();
  // Loosening the subject constraints comes first because they are what sets this variant apart;
  // the list therefore starts with one line before any test.
  std::vector<std::string> l{interpLigne(interpT(RS_InterpDiminuerContraintesMatieres))};
  const std::uint8_t mode = Mode();
  if (mode == 1) l.push_back(interpLigne(interpT(RS_InterpDiminuerIndisposCours)));
  // Modes 2 and 3 share one line here, and mode 0 adds none. Unlike the simple failures, the
  // actions are not followed by a resource name.
  if (mode == 2 || mode == 3) l.push_back(interpLigne(interpT(RS_InterpDiminuerIndispos)));
  if (s.Rencontre(interpMaxima)) l.push_back(interpLigne(interpT(RS_InterpAugmenterMaxH)));
  if (s.Contient(interpPlagesLibres)) l.push_back(interpLigne(interpT(RS_InterpDiminuerPLG)));
  if (s.Contient(interpDemiJournees)) l.push_back(interpLigne(interpT(RS_InterpAugmenterDJT)));
  if (s.Contient(interpEcourtes)) l.push_back(interpLigne(interpT(RS_InterpDiminuerJEG)));
  if (s.Rencontre(interpPoids)) {
    l.push_back(interpLigne(interpT(RS_InterpAugmenterLimitesPoids)));
    l.push_back(interpLigne(interpT(RS_InterpDiminuerPoids)));
  }
  // As in the other lists, shortening the courses closes the suggestions without a condition.
  l.push_back(interpLigne(interpT(RS_InterpDiminuerCours)));
  return l;
}

}  // namespace brevanor
