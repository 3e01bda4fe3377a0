// The feature settings editor: the 44 switches declared in order at their places with the
// country's defaults, the cancel that changes nothing, the confirmation that stores the whole
// edited record, carries the undeclared bytes through and applies it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/models/ModeleFonctionnalites.h"

using namespace brevanor;

namespace {

// One declaration the editor received.
struct TDeclarationEssai {
  std::string Nom;
  std::uint8_t Valeur = 0, Defaut = 0;
  bool Ensemble = false;
  std::vector<std::string> Membres;
  // The -1 only marks a declaration whose mode was not filled in; both Declarer overloads pass the
  // mode they received.
  std::int32_t Mode = -1;
};

// The option editor as the test sets it: what it was given, the edits the user makes, the
// answer of its modal showing; its freeing noted in the journal.
class TEditeurOptionsEssai : public IEditeurOptions {
 public:
  // The journal is held by reference, so it must outlive the editor; the edits are moved into the
  // editor's own map.
  TEditeurOptionsEssai(std::vector<std::string>& journal, std::map<std::string, std::uint8_t> modifications, bool confirme)
      : Journal(journal), Modifications(std::move(modifications)), Confirme(confirme) {}
  // Logging the destruction places the editor's release in the same sequence as the application's
  // calls.
  ~TEditeurOptionsEssai() override { Journal.push_back("liberer"); }
  void DeclarerBooleen(std::string_view nom, std::uint8_t& valeur, bool defaut, std::int32_t mode) override {
    Declarer({std::string(nom), valeur, static_cast<std::uint8_t>(defaut), false, {}, mode}, valeur);
  }
  // The member names arrive as views, so they are copied into owned strings that can still be
  // compared after the call returns.
  void DeclarerEnsemble(std::string_view nom, std::uint8_t& valeur, std::uint8_t defaut,
                        std::span<const std::string_view> membres, std::int32_t mode) override {
    Declarer({std::string(nom), valeur, defaut, true, {membres.begin(), membres.end()}, mode}, valeur);
  }
  bool Montrer(const std::string& titre) override {
    Journal.push_back("montrer " + titre);
    return Confirme;
  }
  // Plays both passes over the switches. In ModeChargerOptions it records the value and the
  // declaration and leaves the byte alone. In any other mode it writes through the reference: the
  // user's edit if the name has one, otherwise the loaded value. GestionSMS, loaded as 33 and
  // edited to 0, comes back as 0, while an unedited switch gets its own number back.
  void Declarer(TDeclarationEssai d, std::uint8_t& valeur) {
    if (d.Mode == ModeChargerOptions) {
      // Values are keyed by name, so two switches sharing a name would overwrite each other here.
      Valeurs[d.Nom] = valeur;
      Declarations.push_back(std::move(d));
    } else if (const auto m = Modifications.find(d.Nom); m != Modifications.end()) {
      valeur = m->second;
    } else {
      // at() throws for a name never loaded, so a storing pass that was not preceded by a loading
      // pass fails the test.
      valeur = Valeurs.at(d.Nom);
    }
  }
  std::vector<std::string>& Journal;
  std::map<std::string, std::uint8_t> Modifications;
  bool Confirme;
  std::map<std::string, std::uint8_t> Valeurs;
  std::vector<TDeclarationEssai> Declarations;
};

// The application's two records and its country defaults; what it is asked goes to the journal.
class TApplicationFonctionnalitesEssai : public IApplicationFonctionnalites {
 public:
  TypeFonctionnalites FonctionnalitesParDefaut() override { return Defauts; }
  TypeFonctionnalites LireFonctionnalites() override { return Stockees; }
  void EcrireFonctionnalites(const TypeFonctionnalites& f) override {
    Journal.push_back("ecrire");
    Stockees = f;
  }
  void EcrireFonctionnalitesEffectives(const TypeFonctionnalites& f) override {
    Journal.push_back("effectives");
    Effectives = f;
  }
  // Only the call is noted and Effectives is not recomputed, so a test sees exactly what
  // EcrireFonctionnalitesEffectives last wrote.
  void CalculerFonctionnalitesEffectives() override { Journal.push_back("calculer"); }
  void ActualiserMenuPrincipal() override { Journal.push_back("menu"); }
  void ActualiserFenetrePrincipale() override { Journal.push_back("fenetre"); }
  void ReactiverAffichageCourant() override { Journal.push_back("reactiver"); }
  TypeFonctionnalites Defauts, Stockees, Effectives;
  // Editer hands this same vector to the editor, which makes the order between editor and
  // application calls checkable.
  std::vector<std::string> Journal;
};

class ModeleFonctionnalites : public ::testing::Test {
 protected:
  void SetUp() override {
    // Distinct values: byte k of the stored record is k + 1 (the set byte a set of both),
    // the effective record something else, the defaults on for the even bytes.
    for (std::size_t k = 0; k < TailleFonctionnalites; ++k) {
      app.Stockees.Octets[k] = static_cast<std::uint8_t>(k + 1);
      app.Effectives.Octets[k] = 0xEE;
      app.Defauts.Octets[k] = k % 2 == 0 ? 1 : 0;
    }
    // Byte 31 would otherwise hold 32, which has neither of the two low member bits set; 0b11
    // starts with both members on.
    app.Stockees.Octets[31] = 0b11;
    app.Defauts.Octets[31] = 0b01;
  }
  // Runs the editing with a factory that builds the scripted editor on demand. The returned
  // unique_ptr passes ownership on, so "liberer" appears in the journal when the owner lets go.
  bool Editer(std::map<std::string, std::uint8_t> modifications, bool confirme) {
    return EditerFonctionnalites(app, [this, modifications, confirme]() -> std::unique_ptr<IEditeurOptions> {
      return std::make_unique<TEditeurOptionsEssai>(app.Journal, modifications, confirme);
    });
  }
  TApplicationFonctionnalitesEssai app;
};

// The places the table skips: 40 lies between GestionAcademie at 39 and ExportCharlemagne at 41,
// 44 and 45 come before GestionCourrier at 46, and the rest follow it.
constexpr std::uint8_t OctetsNonDeclares[] = {40, 44, 45, 47, 48, 49, 50};

}  // namespace

TEST_F(ModeleFonctionnalites, TheSwitchesAreDeclaredInOrderAtTheirPlacesWithTheCountryDefaults) {
  const std::vector<std::string_view> noms{
      "GestionCodeMatiere", "LectureGEP", "ImportGEP", "ExportGEP", "LecturePROSEC", "ImportExportPROSEC",
      "ImportKLUDA", "GestionAbsences", "PrevisionServices", "PrevisionnelDeStructures", "GestionProfPrincipal",
      "GestionNiveauClasse", "ManipGroupes", "GestionCivilite", "GestionRepartition", "GestionModalite", "HSAnegatif",
      "ControlePresence", "GestionConseils", "Soixantieme", "CumulSurPeriode", "GestionRencontre",
      "GestionNEtablissement", "ImportSTSWEB", "ExportSTSWEB", "GestionServices", "GestionGEP", "RepartitionService",
      "GestionPoleDisciplinaire", "GestionMorvane", "GestionPermanence", "GestionAHE", "GestionSMS",
      "GestionCoEnseignement", "GestionDEP", "QuotiteProfAnnuelle", "DJTPourClasse", "ServiceCoursNonAssure",
      "GestionVSDesProfesseur", "GestionAcademie", "ExportCharlemagne", "ExportVersVS589", "GrilleInversee",
      "GestionCourrier"};
  const auto table = TableFonctionnalites();
  // A fatal check, because the loop below indexes the table by the positions of noms.
  ASSERT_EQ(table.size(), noms.size());
  for (std::size_t i = 0; i < noms.size(); ++i) EXPECT_EQ(table[i].Nom, noms[i]) << i;
  EXPECT_EQ(table[23].Octet, 23);  // ImportSTSWEB
  EXPECT_EQ(table[39].Octet, 39);  // GestionAcademie
  EXPECT_EQ(table[40].Octet, 41);  // ExportCharlemagne
  EXPECT_EQ(table[43].Octet, 46);  // GestionCourrier

  // What the editor receives at loading, in that order.
  TEditeurOptionsEssai direct(app.Journal, {}, true);
  // A working copy, since each declaration receives a mutable reference to its byte; the last
  // check compares it with the original.
  TypeFonctionnalites f = app.Stockees;
  DeclarerFonctionnalites(direct, f, app.Defauts, ModeChargerOptions);
  ASSERT_EQ(direct.Declarations.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const TDeclarationEssai& d = direct.Declarations[i];
    EXPECT_EQ(d.Nom, table[i].Nom);
    EXPECT_EQ(d.Valeur, app.Stockees.Octets[table[i].Octet]) << d.Nom;
    EXPECT_EQ(d.Ensemble, d.Nom == "GestionAHE") << d.Nom;
    if (d.Ensemble) {
      EXPECT_EQ(d.Defaut, 0b01);
      EXPECT_EQ(d.Membres, (std::vector<std::string>{"AHE_A", "AHE_E"}));
    } else {
      // The parity is that of the byte, as in SetUp, not of the table index: ExportCharlemagne has
      // index 40 but byte 41, so its default is 0.
      EXPECT_EQ(d.Defaut, table[i].Octet % 2 == 0 ? 1 : 0) << d.Nom;
    }
  }
  EXPECT_EQ(f, app.Stockees);  // loading changes nothing
}

TEST_F(ModeleFonctionnalites, CancelLeavesBothRecordsUntouched) {
  const TypeFonctionnalites stockees = app.Stockees, effectives = app.Effectives;
  // The edits differ from the stored 33 and 0b11, so a storing pass run despite the cancel would
  // show in the records.
  EXPECT_FALSE(Editer({{"GestionSMS", 0}, {"GestionAHE", 0}}, false));
  EXPECT_EQ(app.Stockees, stockees);
  EXPECT_EQ(app.Effectives, effectives);
  EXPECT_EQ(app.Journal, (std::vector<std::string>{"montrer Paramétrage des fonctionnalités", "liberer"}));
}

TEST_F(ModeleFonctionnalites, ConfirmStoresTheWholeRecordCarriesTheUndeclaredBytesAndApplies) {
  TypeFonctionnalites attendu = app.Stockees;
  attendu.Octets[32] = 0;     // GestionSMS
  attendu.Octets[31] = 0b10;  // GestionAHE: AHE_E only
  attendu.Octets[46] = 0;     // GestionCourrier
  EXPECT_TRUE(Editer({{"GestionSMS", 0}, {"GestionAHE", 0b10}, {"GestionCourrier", 0}}, true));
  EXPECT_EQ(app.Stockees, attendu);
  // Every effective byte began as 0xEE, so equality proves that the whole record was written, not
  // just the edited switches.
  EXPECT_EQ(app.Effectives, attendu);
  // The comparisons above already cover these bytes; checking them singly names the one that
  // failed. The int cast prints a number instead of a character.
  for (const std::uint8_t k : OctetsNonDeclares) {
    EXPECT_EQ(app.Stockees.Octets[k], k + 1) << int(k);
    EXPECT_EQ(app.Effectives.Octets[k], k + 1) << int(k);
  }
  // The order matters: both records are written before the calculation, the three display updates
  // follow it, and the editor is released last.
  EXPECT_EQ(app.Journal, (std::vector<std::string>{"montrer Paramétrage des fonctionnalités", "ecrire", "effectives",
                                                   "calculer", "menu", "fenetre", "reactiver", "liberer"}));
}

TEST_F(ModeleFonctionnalites, NoEditorMadeChangesNothing) {
  const TypeFonctionnalites stockees = app.Stockees;
  // The factory returns a null pointer, which must give false, as a cancel does.
  EXPECT_FALSE(EditerFonctionnalites(app, [] { return std::unique_ptr<IEditeurOptions>(); }));
  EXPECT_EQ(app.Stockees, stockees);
  // An empty journal shows that no write, recalculation or display refresh was requested.
  EXPECT_TRUE(app.Journal.empty());
}
