/*
 * Ties each feature key to one byte of a fixed-size record and moves that record between the
 * base's settings block, the option editor and the application. A single table drives both the
 * lookups by key and the declarations to the editor, so a switch exists for all of them or for
 * none. An edit works on a local copy: the table is declared once to load the editor and again,
 * after confirmation, to read it back into the same bytes. Only then are the stored and effective
 * records replaced and the display refreshed.
 */
#include "engine/models/ModeleFonctionnalites.h"

#include <algorithm>
#include <iterator>

#include "core/objects/Traduction.h"
#include "model/orders/OrdresParametres.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_FonctionnalitesTitre{"ParametrageFonctionnalites_RS_Titre", "Paramétrage des fonctionnalités"};

// The byte is written out because it is not the row's index: 39 is followed by 41, and 43 by 46.
// Stored records are read by these positions, so changing a byte here changes the meaning of the
// settings bases already hold; reordering the rows only changes the editor's order.
constexpr TFonctionnaliteDeclaree fonctionnalitesTable[] = {
    {"GestionCodeMatiere", 0},
    {"LectureGEP", 1},
    {"ImportGEP", 2},
    {"ExportGEP", 3},
    {"LecturePROSEC", 4},
    {"ImportExportPROSEC", 5},
    {"ImportKLUDA", 6},
    {"GestionAbsences", 7},
    {"PrevisionServices", 8},
    {"PrevisionnelDeStructures", 9},
    {"GestionProfPrincipal", 10},
    {"GestionNiveauClasse", 11},
    {"ManipGroupes", 12},
    {"GestionCivilite", 13},
    {"GestionRepartition", 14},
    {"GestionModalite", 15},
    {"HSAnegatif", 16},
    {"ControlePresence", 17},
    {"GestionConseils", 18},
    {"Soixantieme", 19},
    {"CumulSurPeriode", 20},
    {"GestionRencontre", 21},
    {"GestionNEtablissement", 22},
    {"ImportSTSWEB", 23},
    {"ExportSTSWEB", 24},
    {"GestionServices", 25},
    {"GestionGEP", 26},
    {"RepartitionService", 27},
    {"GestionPoleDisciplinaire", 28},
    {"GestionMorvane", 29},
    {"GestionPermanence", 30},
    {"GestionAHE", 31, true},
    {"GestionSMS", 32},
    {"GestionCoEnseignement", 33},
    {"GestionDEP", 34},
    {"QuotiteProfAnnuelle", 35},
    {"DJTPourClasse", 36},
    {"ServiceCoursNonAssure", 37},
    {"GestionVSDesProfesseur", 38},
    {"GestionAcademie", 39},
    {"ExportCharlemagne", 41},
    {"ExportVersVS589", 42},
    {"GrilleInversee", 43},
    {"GestionCourrier", 46},
};
static_assert(std::size(fonctionnalitesTable) == 44);
static_assert(TailleFonctionnalites == TailleBlocFonctionnalites);

// The members of `TypeFonctionnaliteAHE`, in the order of their values.
constexpr std::string_view fonctionnalitesMembresAHE[] = {"AHE_A", "AHE_E"};
// A member's index here is its bit in the byte: "AHE_A" is bit 0 and "AHE_E" bit 1. A new member
// needs its name at the position of its value.
static_assert(std::size(fonctionnalitesMembresAHE) == static_cast<std::size_t>(TypeFonctionnaliteAHE::AHE_E) + 1);
}  // namespace

IEditeurOptions::~IEditeurOptions() = default;
IApplicationFonctionnalites::~IApplicationFonctionnalites() = default;

std::span<const TFonctionnaliteDeclaree> TableFonctionnalites() { return fonctionnalitesTable; }

namespace {
// Exact, case-sensitive search; the pointer designates the static table, so it stays valid, and
// null means an unknown key.
const TFonctionnaliteDeclaree* fonctionnaliteDeCle(std::string_view cle) {
  for (const TFonctionnaliteDeclaree& f : fonctionnalitesTable)
    if (f.Nom == cle) return &f;
  return nullptr;
}
}  // namespace

TypeFonctionnalites FonctionnalitesDeLaBase(const TypeInfosBase& infos) {
  TypeFonctionnalites fonctionnalites;
  const std::span<const std::uint8_t> bloc = BlocReglages(infos, ProprietaireBlocReglages::Fonctionnalites);
  // The size test also keeps the copy within `Octets`; an empty block fails it and leaves the
  // zeros of the default record.
  if (bloc.size() == TailleFonctionnalites) std::copy(bloc.begin(), bloc.end(), fonctionnalites.Octets.begin());
  return fonctionnalites;
}

void DefinirFonctionnalitesDeLaBase(TypeInfosBase& infos, const TypeFonctionnalites& fonctionnalites) {
  // An all-zero record is passed as an empty block, which reads back as the same all-zero record
  // because its size differs from the expected one.
  DefinirBlocReglages(infos, ProprietaireBlocReglages::Fonctionnalites,
                      fonctionnalites == TypeFonctionnalites{} ? std::span<const std::uint8_t>()
                                                               : std::span<const std::uint8_t>(fonctionnalites.Octets));
}

bool FonctionnaliteActive(const TypeFonctionnalites& fonctionnalites, std::string_view cle) {
  const TFonctionnaliteDeclaree* f = fonctionnaliteDeCle(cle);
  return f != nullptr && fonctionnalites.Octets[f->Octet] != 0;
}

bool MembreFonctionnaliteActif(const TypeFonctionnalites& fonctionnalites, std::string_view cle,
                               std::string_view membre) {
  const TFonctionnaliteDeclaree* f = fonctionnaliteDeCle(cle);
  if (f == nullptr || !f->Ensemble) return false;
  const auto i = std::find(std::begin(fonctionnalitesMembresAHE), std::end(fonctionnalitesMembresAHE), membre);
  if (i == std::end(fonctionnalitesMembresAHE)) return false;
  // The shift applies before the mask. With a byte of 2, "AHE_E" gives 2 >> 1 & 1 = 1, and "AHE_A"
  // gives 2 >> 0 & 1 = 0.
  return (fonctionnalites.Octets[f->Octet] >> (i - std::begin(fonctionnalitesMembresAHE)) & 1U) != 0;
}

void DefinirFonctionnalite(TypeFonctionnalites& fonctionnalites, std::string_view cle, bool active) {
  const TFonctionnaliteDeclaree* f = fonctionnaliteDeCle(cle);
  if (f == nullptr) return;
  // One bit set for each member: two members give (1 << 2) - 1 = 3.
  const auto tous = static_cast<std::uint8_t>((1U << std::size(fonctionnalitesMembresAHE)) - 1);
  fonctionnalites.Octets[f->Octet] = active ? (f->Ensemble ? tous : std::uint8_t{1}) : std::uint8_t{0};
}

void DeclarerFonctionnalites(IEditeurOptions& editeur, TypeFonctionnalites& fonctionnalites,
                             const TypeFonctionnalites& defauts, std::int32_t mode) {
  for (const TFonctionnaliteDeclaree& f : fonctionnalitesTable) {
    // The editor receives the byte by reference, so the record must be alive at each pass, and
    // both passes must be given the same one.
    std::uint8_t& valeur = fonctionnalites.Octets[f.Octet];
    const std::uint8_t defaut = defauts.Octets[f.Octet];
    if (f.Ensemble)
      editeur.DeclarerEnsemble(f.Nom, valeur, defaut, fonctionnalitesMembresAHE, mode);
    else
      editeur.DeclarerBooleen(f.Nom, valeur, defaut != 0, mode);
  }
}

// The effective features are recomputed first, so that the menu, the window and the display are
// refreshed from the new values.
void AppliquerFonctionnalites(IApplicationFonctionnalites& application) {
  application.CalculerFonctionnalitesEffectives();
  application.ActualiserMenuPrincipal();
  application.ActualiserFenetrePrincipale();
  application.ReactiverAffichageCourant();
}

bool EditerFonctionnalites(IApplicationFonctionnalites& application, const TCreationEditeurOptions& creer) {
  TypeFonctionnalites fonctionnalites = application.LireFonctionnalites();
  const std::unique_ptr<IEditeurOptions> editeur = creer();
  if (editeur == nullptr) return false;  // no editor could be made: nothing shown, nothing changed
  const TypeFonctionnalites defauts = application.FonctionnalitesParDefaut();
  DeclarerFonctionnalites(*editeur, fonctionnalites, defauts, ModeChargerOptions);
  if (!editeur->Montrer(TexteRessource(RS_FonctionnalitesTitre))) return false;
  // Same table, same order and same bytes as the loading pass. The bytes without a switch keep
  // what `LireFonctionnalites` gave.
  DeclarerFonctionnalites(*editeur, fonctionnalites, defauts, ModeRelireOptions);
  application.EcrireFonctionnalites(fonctionnalites);
  application.EcrireFonctionnalitesEffectives(fonctionnalites);
  AppliquerFonctionnalites(application);
  return true;
}

}  // namespace brevanor
