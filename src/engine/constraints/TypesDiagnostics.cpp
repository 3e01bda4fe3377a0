/*
 * Turns refusal causes and violation kinds into what the timetable grid shows, by lookups in
 * constant tables built at compile time. A violation kind is first reduced to a cause number; that
 * number then selects a legend row, from which a caller takes the picture and the follow-up key,
 * or asks for the one key that suits a resource kind. The two numberings meet only in the cause:
 * the kind of a violation and the kind of a resource are unrelated values, though both are passed
 * as a small genre. Nothing here is written after start-up, so calls need no order, and numbers
 * outside the tables give cause 0 or an empty legend.
 */
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

namespace {
// Indexed by violation kind, with entry 0 as filler so that kind 1 sits at index 1. Jumps between
// neighbours are families of several causes: kind 4 gives 4 and kind 5 gives 12, so causes 5 to 11
// are never answered from a kind. Kinds 21 and 22 both give 46, so a cause cannot always be turned
// back into its kind.
constexpr std::uint8_t typesDiagCausesGenre[30] = {0,  1,  2,  3,  4,  12, 13, 14, 15, 20, 21, 29, 30, 31, 32,
                                                   33, 37, 40, 42, 43, 44, 46, 46, 47, 48, 49, 50, 51, 52, 53};

using L = TLegendeDiagnostic;
// Follow-up key carried by rows 4 to 7 and 21 to 24 alone. Rows 8 to 11 and 25 to 28 repeat their
// main keys and pictures without it, so this field is the only difference between, say, causes 4
// and 8.
constexpr std::string_view typesDiagAB = "FicLegendeDiagnosticMaxHoraireAB";
// This and the names below are pictures shared by several rows: yellow for causes 4 to 11, for
// example, and rose for 37 to 39. Changing one changes the picture of its whole group.
constexpr std::string_view typesDiagJaune = "DiagFicheCoursJaune";
constexpr std::string_view typesDiagMHM = "DiagFicheCoursBleuClairMHM";
constexpr std::string_view typesDiagIncomp = "DiagFicheCoursBleuClairIncomp";
constexpr std::string_view typesDiagIndispoOpt = "DiagFicheCoursDemiIndispoOptionnelle";
constexpr std::string_view typesDiagVert = "DiagFicheCoursVert";
constexpr std::string_view typesDiagRose = "DiagFicheCoursRose";
constexpr std::string_view typesDiagMarronDP = "DiagFicheCoursMarronDemiPension";
constexpr std::string_view typesDiagIndispo = "DiagFicheCoursDemiIndispo";

// Builds a row for the occupation causes 47 to 49, the only ones with a separate key for a room of
// several occurrences.
constexpr L typesDiagOccupe(std::string_view p, std::string_view g, std::string_view c, std::string_view pa,
                            std::string_view spic, std::string_view s, std::string_view image) {
  // The arguments give that room key before the plain room key, while the structure stores them
  // the other way round, hence spic after s. All are string views, so swapping them would still
  // compile and show the wrong text.
  return L{p, g, c, pa, s, spic, {}, image};
}

// A row's position is its cause number, so the empty rows (0, 45, 46, 50, 51, 53 and 56 to 60)
// hold places and must stay: dropping row 45 would make cause 47 read the row of 48. The array
// would accept a missing row without an error, filling the end with an empty one.
constexpr std::array<TLegendeDiagnostic, NombreDiagnostics> typesDiagLegendes{{
    {},
    {"FicLegendeDiagnosticVoeuCours", {}, {}, {}, {}, {}, {}, "DiagFicheCoursDemiVoeu"},
    {"FicLegendeDiagnosticVoeuProf", "FicLegendeDiagnosticVoeuClasse", "FicLegendeDiagnosticVoeuClasse",
     "FicLegendeDiagnosticVoeuClasse", "FicLegendeDiagnosticVoeuSalle", {}, {}, "DiagFicheCoursDemiVoeu"},
    {"FicLegendeDiagnosticRepartitionQuinzaine", {}, {}, {}, {}, {}, {}, "DiagFicheCoursRouge"},
    {"FicLegendeDiagnosticMaxHoraireRessourceJournee", {}, {}, {}, {}, {}, typesDiagAB, typesDiagJaune},
    {"FicLegendeDiagnosticMaxHoraireRessourceMatin", {}, {}, {}, {}, {}, typesDiagAB, typesDiagJaune},
    {"FicLegendeDiagnosticMaxHoraireRessourceSoir", {}, {}, {}, {}, {}, typesDiagAB, typesDiagJaune},
    {"FicLegendeDiagnosticMaxHoraireRessourceMatinOuSoir", {}, {}, {}, {}, {}, typesDiagAB, typesDiagJaune},
    {"FicLegendeDiagnosticMaxHoraireRessourceJournee", {}, {}, {}, {}, {}, {}, typesDiagJaune},
    {"FicLegendeDiagnosticMaxHoraireRessourceMatin", {}, {}, {}, {}, {}, {}, typesDiagJaune},
    {"FicLegendeDiagnosticMaxHoraireRessourceSoir", {}, {}, {}, {}, {}, {}, typesDiagJaune},
    {"FicLegendeDiagnosticMaxHoraireRessourceMatinOuSoir", {}, {}, {}, {}, {}, {}, typesDiagJaune},
    {"FicLegendeDiagnosticPlageHoraireGarantie", {}, {}, {}, {}, {}, {}, "DiagFicheCoursOrangeGaranti"},
    {"FicLegendeDiagnosticDemiJourneeTravaillee", {}, {}, {}, {}, {}, {}, "DiagFicheCoursViolet"},
    {"FicLegendeDiagnosticSuccessionMatiere", {}, {}, {}, {}, {}, {}, "DiagFicheCoursBleuClairSucc"},
    {"FicLegendeDiagnosticMatieresIncompatiblesJournee", {}, {}, {}, {}, {}, {}, typesDiagIncomp},
    {"FicLegendeDiagnosticMatieresIncompatiblesMatin", {}, {}, {}, {}, {}, {}, typesDiagIncomp},
    {"FicLegendeDiagnosticMatieresIncompatiblesSoir", {}, {}, {}, {}, {}, {}, typesDiagIncomp},
    {"FicLegendeDiagnosticMatieresIncompatiblesMatinOuSoir", {}, {}, {}, {}, {}, {}, typesDiagIncomp},
    {"FicLegendeDiagnosticMatieresIncompatibles2Jours", {}, {}, {}, {}, {}, {}, typesDiagIncomp},
    {"FicLegendeDiagnosticRecreation", {}, {}, {}, {}, {}, {}, "DiagFicheCoursMarron"},
    {"FicLegendeDiagnosticMaxHoraireMatiereJournee", {}, {}, {}, {}, {}, typesDiagAB, typesDiagMHM},
    {"FicLegendeDiagnosticMaxHoraireMatiereMatin", {}, {}, {}, {}, {}, typesDiagAB, typesDiagMHM},
    {"FicLegendeDiagnosticMaxHoraireMatiereSoir", {}, {}, {}, {}, {}, typesDiagAB, typesDiagMHM},
    {"FicLegendeDiagnosticMaxHoraireMatiereMatinOuSoir", {}, {}, {}, {}, {}, typesDiagAB, typesDiagMHM},
    {"FicLegendeDiagnosticMaxHoraireMatiereJournee", {}, {}, {}, {}, {}, {}, typesDiagMHM},
    {"FicLegendeDiagnosticMaxHoraireMatiereMatin", {}, {}, {}, {}, {}, {}, typesDiagMHM},
    {"FicLegendeDiagnosticMaxHoraireMatiereSoir", {}, {}, {}, {}, {}, {}, typesDiagMHM},
    {"FicLegendeDiagnosticMaxHoraireMatiereMatinOuSoir", {}, {}, {}, {}, {}, {}, typesDiagMHM},
    {"FicLegendeDiagnosticIndispoSoupleClasse", {}, {}, {}, {}, {}, {}, typesDiagIndispoOpt},
    {"FicLegendeDiagnosticIndispoSoupleProf", {}, {}, {}, {}, {}, {}, typesDiagIndispoOpt},
    {"FicLegendeDiagnosticIndispoSoupleSalle", {}, {}, {}, {}, {}, {}, typesDiagIndispoOpt},
    {"FicLegendeDiagnosticIndispoSoupleCours", {}, {}, {}, {}, {}, {}, typesDiagIndispoOpt},
    {"FicLegendeDiagnosticPoidsPedagogiquesJournee", {}, {}, {}, {}, {}, {}, typesDiagVert},
    {"FicLegendeDiagnosticPoidsPedagogiquesMatin", {}, {}, {}, {}, {}, {}, typesDiagVert},
    {"FicLegendeDiagnosticPoidsPedagogiquesSoir", {}, {}, {}, {}, {}, {}, typesDiagVert},
    {"FicLegendeDiagnosticPoidsPedagogiquesMatinOuSoir", {}, {}, {}, {}, {}, {}, typesDiagVert},
    {"FicLegendeDiagnosticSitesIncompatiblesHeureTransition", {}, {}, {}, {}, {}, {}, typesDiagRose},
    {"FicLegendeDiagnosticSitesIncompatiblesDureeTrajet", {}, {}, {}, {}, {}, {}, typesDiagRose},
    {"FicLegendeDiagnosticSitesIncompatiblesNbTransitions", {}, {}, {}, {}, {}, {}, typesDiagRose},
    {"FicLegendeDiagnosticDemiPensionPasDeService", {}, {}, {}, {}, {}, {}, typesDiagMarronDP},
    {"FicLegendeDiagnosticDemiPensionMaximaDepasses", {}, {}, {}, {}, {}, {}, typesDiagMarronDP},
    {"FicLegendeDiagnosticIndispoCours", {}, {}, {}, {}, {}, {}, typesDiagIndispo},
    {"FicLegendeDiagnosticChoixSemaineCours", {}, {}, {}, {}, {}, {}, typesDiagIndispo},
    {"FicLegendeDiagnosticIndispoProf", "FicLegendeDiagnosticIndispoClasse", "FicLegendeDiagnosticIndispoClasse",
     "FicLegendeDiagnosticIndispoClasse", "FicLegendeDiagnosticIndispoSalle", {}, {}, typesDiagIndispo},
    {},
    {},
    typesDiagOccupe("FicRubriProfOccupeCours", "FicRubriGroupeOccupeCours", "FicRubriClasseOccupeCours",
                    "FicRubriPartieOccupeCours", "FicRubriSallePicOccupeCours", "FicRubriSalleOccupeCours", {}),
    typesDiagOccupe("FicRubriProfOccupeCoursVerrouVert", "FicRubriGroupeOccupeCoursVerrouVert",
                    "FicRubriClasseOccupeCoursVerrouVert", "FicRubriPartieOccupeCoursVerrouVert",
                    "FicRubriSallePicOccupeCoursVerrouVert", "FicRubriSalleOccupeCoursVerrouVert", "VerrouVertPetit"),
    typesDiagOccupe("FicRubriProfOccupeCoursVerrouRouge", "FicRubriGroupeOccupeCoursVerrouRouge",
                    "FicRubriClasseOccupeCoursVerrouRouge", "FicRubriPartieOccupeCoursVerrouRouge",
                    "FicRubriSallePicOccupeCoursVerrouRouge", "FicRubriSalleOccupeCoursVerrouRouge",
                    "VerrouRougePetit"),
    {},
    {},
    {"FicLegendeDiagnosticIndisponibiliteEtablissement", {}, {}, {}, {}, {}, {}, "DiagFicheCoursIndispoEtatb"},
    {},
    {"FicLegendeDiagnosticJoursEcourtes", {}, {}, {}, {}, {}, {}, "DiagFicheCoursOrange"},
    {"FicLegendeDiagnosticAbsenceProfesseur", {}, {}, {}, {}, {}, {}, "DiagFicheCoursAbsence"},
    {},
    {},
    {},
    {},
    {},
    {"FicLegendeDiagnosticJourFerie", {}, {}, {}, {}, {}, {}, "DiagFicheCoursJourFerie"},
}};
// Has static lifetime, so a reference to it can be returned for an unknown cause without dangling.
constexpr TLegendeDiagnostic typesDiagVide{};
}  // namespace

std::uint8_t CauseDuGenreViolation(std::uint8_t genre) {
  // Drops the high bit before the lookup: 0x84 becomes 4 and gives cause 4, while 0x80 becomes 0
  // and gives cause 0.
  const std::uint8_t g = genre & 0x7F;
  // The masked value can still reach 127, so the upper bound keeps the index inside the 30
  // entries.
  return g >= 1 && g <= 29 ? typesDiagCausesGenre[g] : 0;
}

const TLegendeDiagnostic& LegendeDiagnostic(std::uint32_t cause) {
  // The cause is unsigned, so one comparison covers both ends; a negative number converted by a
  // caller becomes very large and gets the empty legend.
  return cause < NombreDiagnostics ? typesDiagLegendes[cause] : typesDiagVide;
}

std::string_view CleLegendeDiagnostic(std::uint32_t cause, std::uint8_t genre, bool pic) {
  const TLegendeDiagnostic& l = LegendeDiagnostic(cause);
  // Stays empty for a teacher (0) and for a kind above 4, which the last line turns into the
  // cause's main key.
  std::string_view propre;
  switch (genre) {
    case 1: propre = l.CleGroupe; break;
    case 2: propre = l.CleClasse; break;
    case 3: propre = l.ClePartie; break;
    // A room of several occurrences falls back in two steps. Cause 47 has its own key for it;
    // cause 44 has none and uses its plain room key; cause 3 has neither and ends on its main key.
    case 4: propre = pic && !l.CleSallePic.empty() ? l.CleSallePic : l.CleSalle; break;
    default: break;
  }
  // The result can still be empty, as for cause 45 or a cause above 61, so a caller must expect no
  // key. The follow-up key is not part of this answer and is read from the legend itself.
  return propre.empty() ? l.Cle : propre;
}

}  // namespace brevanor
