// The tables of the data work groups ("ZOK", "ZOKANNUEL", "PREV", "PREP", "PRER", "GEP"): their
// settings, the order of their tabs and displays, and when each row is present over a table of
// contexts (layout, features, consultation rights, base settings).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/OutilsAffichages.h"
#include "app/application/BaseApplication.h"
#include "app/application/GroupeDonnee.h"
#include "app/application/GroupeGEP.h"
#include "app/application/GroupesDeTravail.h"
#include "common/ReglagesTemporaires.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Etablissements.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

namespace {

// The services of the data work groups, set by the test.
class TServicesDonneesEssai : public IServicesGroupesDonnees {
 public:
  // The object registers itself in a slot shared by the whole program, so the conditions under
  // test reach it without being handed a pointer. It must outlive every evaluation that relies on
  // it.
  TServicesDonneesEssai() { DefinirServicesGroupesDonnees(this); }
  // The slot is emptied, not given back to an earlier owner. A test that nests two of these
  // objects would therefore be left without services once the inner one ends.
  ~TServicesDonneesEssai() override { DefinirServicesGroupesDonnees(nullptr); }
  bool AfficherRepartition() const override { return Preference; }
  // Nothing here activates a distribution tab, so the recomputation has no work to do in these
  // tests.
  void RecalculerRepartition() override {}
  std::uint32_t NombreEtablissementsAvecDonneesAdministratives() const override { return Etablissements; }
  // Genre 0 is the one the texts below expect. Another genre would put "?" in the message and make
  // the comparison fail visibly.
  std::string NomBaseAdministrative(std::uint8_t genre) const override { return genre == 0 ? "SIECLE" : "?"; }
  // The code is turned into a version text by LibelleDonneesExportees; the test of the exported
  // data sets it row by row.
  std::int32_t CodeVersionFichiersGEP() const override { return CodeVersion; }
  bool Preference = true;
  std::uint32_t Etablissements = 0;
  std::int32_t CodeVersion = -1;
};

// A dictionary of a few keys, installed for the life of the object.
class TTraductionsDonnees {
 public:
  // The previous translator is read in the initialiser, before the body installs the new one. In
  // the other order the destructor would put this dictionary back instead of the former one.
  TTraductionsDonnees() : Avant(TraducteurInstalle()) { InstallerTraducteur(&Traducteur); }
  // Restoring the former translator matters because it is global: tests that expect keys without
  // text would otherwise read these patterns.
  ~TTraductionsDonnees() { InstallerTraducteur(Avant); }

 private:
  // Keys outside the dictionary give an empty string, so the expected texts contain just these
  // patterns and the pieces that the code adds itself.
  static std::string Cle(std::string_view cle) {
    if (cle == "FicOngletGEPDonneesExportees") return "Données %s du %s";
    if (cle == "FicOngletGEPDonneesexporteesVersion") return "(version %s)";
    if (cle == "FicMenusPasDeDonnees") return "Pas de données";
    if (cle == "FicMenusPasDeDonneesGEPSCONETNONVS") return "Rien de %s ni de %s.%sImportez %s / %s ou %s / %s";
    return {};
  }
  // Answers that no resource string is known and leaves the output untouched.
  static bool Ressource(std::string_view, std::string&) { return false; }
  static constexpr TTraducteur Traducteur{&Cle, &Ressource};
  const TTraducteur* Avant;
};

// Gives a pointer into the declaration's own table, or null when the pair of keys is missing.
// Callers check for null before use, or report the missing row by its keys.
const TLigneAffichage* donneesLigne(const TDeclarationGroupe& d, std::string_view onglet, std::string_view affichage) {
  for (const TLigneAffichage& l : d.Lignes)
    if (l.Onglet == onglet && l.Affichage == affichage) return &l;
  return nullptr;
}

// The first row of a tab holds the tab's attributes.
const TLigneAffichage* donneesPremiereLigne(const TDeclarationGroupe& d, std::string_view onglet) {
  // The caption, notes, condition and handlers of a tab are read from here. Moving another row to
  // the front of a tab in the table would therefore change what the tab declares.
  for (const TLigneAffichage& l : d.Lignes)
    if (l.Onglet == onglet) return &l;
  return nullptr;
}

// A row without a condition is present in every context, so a null pointer means yes, not no.
bool donneesVraie(const TConditionAffichage* c, const IContexteAffichages& contexte) {
  return c == nullptr || c->Vraie(contexte);
}

bool groupePresent(const TDeclarationGroupe& d, const IContexteAffichages& c) { return donneesVraie(d.Condition, c); }

// A missing tab is reported as a failure and then answered as absent, so a misspelt key cannot
// pass for a hidden tab in a test that expects false. A tab without attributes has no condition
// and counts as present.
bool ongletPresent(const TDeclarationGroupe& d, std::string_view onglet, const IContexteAffichages& c) {
  const TLigneAffichage* l = donneesPremiereLigne(d, onglet);
  if (!l) ADD_FAILURE() << d.Classe << " has no tab " << onglet;
  return l && (!l->OngletDeclare || donneesVraie(l->OngletDeclare->Condition, c));
}

// The display and its tab are present.
bool affichagePresent(const TDeclarationGroupe& d, std::string_view onglet, std::string_view affichage,
                      const IContexteAffichages& c) {
  // Two conditions are combined here, the tab's and the display's. The work group's own condition
  // is not asked: a display can be present here while groupePresent says no, and tests that care
  // about the group must ask it separately.
  const TLigneAffichage* l = donneesLigne(d, onglet, affichage);
  if (!l) ADD_FAILURE() << d.Classe << " has no display " << onglet << "." << affichage;
  return l && ongletPresent(d, onglet, c) && donneesVraie(l->Condition, c);
}

// Only neighbouring rows are merged. If the rows of one tab were split by another tab's, its key
// would come out twice, so comparing with the expected list also proves that the rows of a tab
// stay together.
std::vector<std::string> donneesOnglets(const TDeclarationGroupe& d) {
  std::vector<std::string> onglets;
  for (const TLigneAffichage& l : d.Lignes)
    if (onglets.empty() || onglets.back() != l.Onglet) onglets.push_back(l.Onglet);
  return onglets;
}

// Collects the rows of the tab in table order, whatever their conditions, so the expected lists
// also hold displays that a given context would hide.
std::vector<std::string> donneesAffichages(const TDeclarationGroupe& d, std::string_view onglet) {
  std::vector<std::string> affichages;
  for (const TLigneAffichage& l : d.Lignes)
    if (l.Onglet == onglet) affichages.push_back(l.Affichage);
  return affichages;
}

// A base of the program, new, in a folder of the test's.
class GroupesDonneesBase : public ::testing::Test {
 protected:
  // The base must exist and be the current one before the contexts are evaluated. Essai then
  // points to it, which is what separates these tests from those on a context without a base,
  // where the origin and the establishments fall back to defaults.
  void SetUp() override {
    Base = static_cast<TBaseApplication*>(Contexte.BaseParNumero(0));
    Base->CreerBase((Reglages.Dossier() / "groupes.ZOK").string(), {}, nullptr);
    Contexte.DefinirNumeroBaseCourante(0);
    Essai.BaseApp = Base;
  }
  // The origin is changed through an order on the main establishment, not by writing the field,
  // and then read back. A fatal assertion ends this helper only: the calling test carries on and
  // its own comparisons follow.
  void DefinirOrigine(std::uint8_t origine) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ExecuterSurArticleGenre(GenreEtablissement, Base, "TOrdreModifierOrigineConstructionEtablissement",
                                        TEtablissement::NumeroPrincipal(Base), &r, 0,
                                        [origine](TOrdreDBReseauModal* o) { o->SetEntier(0, origine); }));
    ASSERT_EQ(TEtablissement::GetOrigineConstruction(Base), origine);
  }
  // Members are destroyed in reverse order: the services leave their global slot first, then the
  // context goes with its base, and the temporary settings that provide the folder go last.
  // Reordering these lines would change that.
  TReglagesTemporaires Reglages;
  TContexteApplication Contexte{&CreerBaseApplication};
  TBaseApplication* Base = nullptr;
  TContexteAffichagesEssai Essai;
  TServicesDonneesEssai Services;
};

}  // namespace

// The types and the captions' keys are fixed one by one, because the tables are plain data and a
// swapped value would still compile. The captions of "GEP" are empty in its table, since they are
// computed when shown.
TEST(GroupesDonnees, EachWorkGroupHasItsClassCaptionsTypeAndColours) {
  struct TCas {
    const TDeclarationGroupe* Declaration;
    const char *Classe, *Libelle, *LibelleCourt;
    std::uint8_t Type;
    TColor Light, Sombre;
  };
  for (const TCas& c : std::initializer_list<TCas>{
           {&GroupeDeTravailZOKAnnuel, "TGroupeDeTravailZOKAnnuel", "GroupeDeTravailZOK_ZOKAnnuelZOKAnnuel",
            "GroupeDeTravailZOK_ZOKAnnuelZOKAnnuelCourt", 5, 0x00F2F9FF, 0x00004C99},
           {&GroupeDeTravailDonnee, "TGroupeDeTravailDonnee", "WinMenusDonnees", "WinMenusDonneesCourt", 4, 0x00F2F9FF,
            0x00004C99},
           {&GroupeDeTravailPreRentree, "TGroupeDeTravailPreRentree", "WinMenusPreRentree", "WinMenusPreRentreeCourt", 1,
            0x00F2F8FF, 0x00173D73},
           {&GroupeDeTravailPrevision, "TGroupeDeTravailPrevision", "WinMenusStructureEtTRMD",
            "WinMenusStructureEtTRMDCourt", 2, 0x00E5FFFE, 0x000A6663},
           {&GroupeDeTravailPreparation, "TGroupeDeTravailPreparation", "WinMenusPreparation", "WinMenusPreparationCourt",
            3, 0x00F2F8FF, 0x00173D73},
           {&GroupeDeTravailGEP, "TGroupeDeTravailGEP", "", "", 7, 0x00F2F4FF, 0x001D2773},
       }) {
    SCOPED_TRACE(c.Classe);
    EXPECT_STREQ(c.Declaration->Classe, c.Classe);
    EXPECT_STREQ(c.Declaration->Libelle, c.Libelle);
    EXPECT_STREQ(c.Declaration->LibelleCourt, c.LibelleCourt);
    EXPECT_EQ(c.Declaration->TypeAffichage, c.Type);
    // The palette is sampled at its two ends, index 0 for the light colour and index 6 for the
    // dark one. Two middle entries are checked after the loop.
    EXPECT_EQ(c.Declaration->Couleurs[0], c.Light);
    EXPECT_EQ(c.Declaration->Couleurs[6], c.Sombre);
  }
  EXPECT_EQ(GroupeDeTravailZOKAnnuel.Couleurs[3], 0x0066B2FFu);
  EXPECT_EQ(GroupeDeTravailPrevision.Couleurs[4], 0x003EB3AFu);
  // "GEP" asks before it becomes current and computes its own state and caption.
  EXPECT_STREQ(GroupeDeTravailGEP.SurDemandeActivation, "DemandeActivationGEP");
  EXPECT_STREQ(GroupeDeTravailGEP.SurEtat, "EtatGEP");
}

// The order of the rows is the order of the buttons, so moving a row in a table is a visible
// change and must be repeated here. The comparison is exact: an added or removed display also
// fails.
TEST(GroupesDonnees, TabsAndDisplaysComeInTheOrderOfTheirButtons) {
  using V = std::vector<std::string>;
  EXPECT_EQ(donneesOnglets(GroupeDeTravailZOKAnnuel), (V{"MAT", "PROF", "CLA", "GROUPE", "ELEVE", "SALLE", "COURS", "REPAR"}));
  EXPECT_EQ(donneesOnglets(GroupeDeTravailDonnee),
            (V{"MAT", "PROF", "CLA", "ELEVE", "RESP", "GROUPE", "SALLE", "COURS", "REPAR"}));
  // This group holds the tabs of the two older ones together: those of "PREV" up to TRMD, then SPC
  // and ALIGN from "PREP", with MAT shared. The loop at the end of the test checks the same for
  // their displays.
  EXPECT_EQ(donneesOnglets(GroupeDeTravailPreRentree), (V{"MAT", "PROF", "MEF", "CLASSEPREV", "BPREV", "TRMD", "SPC", "ALIGN"}));
  EXPECT_EQ(donneesOnglets(GroupeDeTravailPrevision), (V{"MAT", "PROF", "MEF", "CLASSEPREV", "BPREV", "TRMD"}));
  EXPECT_EQ(donneesOnglets(GroupeDeTravailPreparation), (V{"MAT", "SPC", "ALIGN"}));
  EXPECT_EQ(donneesOnglets(GroupeDeTravailGEP), (V{"MAT", "PROF", "CLA", "GROUPE", "SERV"}));
  EXPECT_EQ(donneesAffichages(GroupeDeTravailZOKAnnuel, "PROF"),
            (V{"LISTE", "INDISPO", "ZOK", "COURS", "PLANNING", "SERV", "FICHE", "SERVS", "GROUPE", "POLE"}));
  EXPECT_EQ(donneesAffichages(GroupeDeTravailZOKAnnuel, "CLA"),
            (V{"LISTE", "INDISPO", "ZOK", "COURS", "PLANNING", "SERV", "PARTIE", "CONT", "EQUIPEP", "GROUPE",
               "LIENSENTREPARTIES", "ELEVE"}));
  EXPECT_EQ(donneesAffichages(GroupeDeTravailDonnee, "PROF"),
            (V{"LISTE", "FICHE", "INDISPO", "COURS", "ZOK", "PLANNING", "ZOKACTUALISE", "POLE", "ETATDEBUTCOURS"}));
  EXPECT_EQ(donneesAffichages(GroupeDeTravailDonnee, "ELEVE"),
            (V{"LISTE", "FICHE", "PARTIE", "ZOK", "ZOKACTUALISE", "PERMANENCE"}));
  // Every display of the older work groups exists under the same keys in "PRER".
  for (const TDeclarationGroupe* ancien : {&GroupeDeTravailPrevision, &GroupeDeTravailPreparation})
    for (const TLigneAffichage& l : ancien->Lignes)
      EXPECT_NE(donneesLigne(GroupeDeTravailPreRentree, l.Onglet, l.Affichage), nullptr) << l.Onglet << "." << l.Affichage;
}

// The notes are text read at run time, so a typing error in a table is not seen by the compiler.
// Reading every row here, including those hidden in most contexts, finds it before a user opens
// the display.
TEST(GroupesDonnees, EveryNoteOfTheSixTablesReads) {
  for (const TDeclarationGroupe* d : {&GroupeDeTravailZOKAnnuel, &GroupeDeTravailDonnee, &GroupeDeTravailPreRentree,
                                      &GroupeDeTravailPrevision, &GroupeDeTravailPreparation, &GroupeDeTravailGEP})
    for (const TLigneAffichage& l : d->Lignes) {
      EXPECT_NO_THROW((void)LireNotesAffichage(l.Notes)) << d->Classe << " " << l.Onglet << "." << l.Affichage;
      // Tabs are read from the rows that carry attributes; the other rows have a null pointer
      // here, which must not be followed.
      if (l.OngletDeclare) {
        EXPECT_NO_THROW((void)LireNotesOnglet(l.OngletDeclare->Notes)) << d->Classe << " " << l.Onglet;
      }
    }
  // A few read back: the teacher's timetable, the student's card, a tab's genre.
  const TNotesAffichage zoom = LireNotesAffichage(donneesLigne(GroupeDeTravailZOKAnnuel, "PROF", "ZOK")->Notes);
  // The source text is "G 2; L TFicheListeProfesseurs; M1; F 264; P2; C 0; S 0". G gives the
  // genre, L the list class, F the list options and P the periods.
  EXPECT_EQ(zoom.Genre, 2);
  EXPECT_EQ(zoom.ClasseListe, "TFicheListeProfesseurs");
  EXPECT_EQ(zoom.MenuContextuel, MenuContextuelM1);
  EXPECT_EQ(zoom.OptionsListe, 264);
  EXPECT_EQ(zoom.AvecPeriodes, 2);
  // C and S count as given by being there: the notes hold "C 0; S 0", and both flags are expected
  // true although the number is zero.
  EXPECT_TRUE(zoom.AvecCourrier && zoom.AvecSMS);
  const TNotesAffichage fiche = LireNotesAffichage(donneesLigne(GroupeDeTravailZOKAnnuel, "ELEVE", "FICHE")->Notes);
  // "Tabs" at the end of the notes sets this flag. The word "default" is missing from them, which
  // leaves ParDefaut false.
  EXPECT_TRUE(fiche.AvecOnglets);
  EXPECT_FALSE(fiche.ParDefaut);
  // The text read is "G 7; L TFicheListeCours; M3; F 130; P1; default": M3 selects another context
  // menu than the M1 of the lists of persons, and the closing word makes this the tab's default
  // display.
  const TNotesAffichage cours = LireNotesAffichage(donneesLigne(GroupeDeTravailDonnee, "COURS", "LISTE")->Notes);
  EXPECT_EQ(cours.MenuContextuel, MenuContextuelM3);
  EXPECT_EQ(cours.OptionsListe, 130);
  EXPECT_TRUE(cours.ParDefaut);
  // Zero is a real genre for a tab, the teachers', so it cannot be used to mean that no genre was
  // given.
  EXPECT_EQ(LireNotesOnglet(donneesPremiereLigne(GroupeDeTravailGEP, "PROF")->OngletDeclare->Notes).GenreOnglet, 0);
  EXPECT_TRUE(LireNotesOnglet(donneesPremiereLigne(GroupeDeTravailPreparation, "MAT")->OngletDeclare->Notes).ParDefaut);
}

// Rows whose values the tables must give exactly: their classes, captions, pictures and notes.
TEST(GroupesDonnees, RowsGiveTheirClassesPicturesHintsAndNotes) {
  struct TCas {
    const TDeclarationGroupe* Declaration;
    const char *Onglet, *Affichage, *Libelle, *Image, *Description, *Classe, *Notes;
  };
  for (const TCas& c : std::initializer_list<TCas>{
           {&GroupeDeTravailZOKAnnuel, "MAT", "LISTE", "WinArborescenceListe", "AffichageListe",
            "FicAffDonneeMatiereHintListe", "TFicheAffichageEnListe", "G 1; L TFicheListeMatieres; M1; F 2; default"},
           {&GroupeDeTravailZOKAnnuel, "PROF", "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps",
            "FicAffDonneeProfesseurHintZoom", "TFicheAffGrilleZoom",
            "G 2; L TFicheListeProfesseurs; M1; F 264; P2; C 0; S 0"},
           {&GroupeDeTravailZOKAnnuel, "ELEVE", "FICHE", "WinArborescenceZOKEleveFiche", "AffichageFiche",
            "FicAffDonneeEleveHintIdentite", "TFicheAffichageInfosEleve", "G 4; L TFicheListeEleves; M1; C 0; S 0; Tabs"},
           {&GroupeDeTravailZOKAnnuel, "ELEVE", "RESP", "GroupeDeTravailZOK_ZOKAnnuelResponsables",
            "AffichageResponsables", "GroupeDeTravailZOK_ZOKAnnuelResponsablesExplication",
            "TFicheAffichageInfosResponsable", "G 17; L TFicheListeResponsables; M1; F 2; W; C 0; S 0"},
           {&GroupeDeTravailZOKAnnuel, "COURS", "LISTE", "WinArborescenceListe", "AffichageListe",
            "FicAffDonneeCoursHintListe", "TFicheAffichageEnListe", "G 7; L TFicheListeCours; M3; F 130; P1; default"},
           {&GroupeDeTravailZOKAnnuel, "REPAR", "DISCIPLINE", "WinArborescenceZOKRepartitionDiscipline",
            "AffichageStatistiques", "FicAffDonneeRepartitionHintConsommation", "TFicheRepartitionParDiscipline", ""},
           {&GroupeDeTravailDonnee, "PROF", "FICHE", "WinGroupeDeTravilDonneeCoordonnesPersonnelle", "AffichageFiche",
            "WinGroupeDeTravilDonneeAffichherCoordonnesPersonnelle", "TFicheAffichageIdentiteProfesseur",
            "G 2; L TFicheListeProfesseurs; M1; C 0; S 0"},
           {&GroupeDeTravailDonnee, "CLA", "ZOKACTUALISE", "WinArborescenceZOKActualise", "AffichageZOKActualise",
            "WinArborescenceHintZOKActualise", "TFicheGrilleZokSemaine", "G 3; L TFicheListeClasses; M1; F 8; C 1; S 1"},
           {&GroupeDeTravailDonnee, "RESP", "FICHE", "WinArborescenceZOKEleveFiche", "AffichageFiche",
            "FicAffDonneeEleveHintIdentite", "TFicheAffichageInfosResponsable",
            "G 17; L TFicheListeResponsables; M1; F 2; C 0; S 0; default"},
           {&GroupeDeTravailDonnee, "ELEVE", "PERMANENCE", "WinArborescencePermanence", "AffichageClasseLibre",
            "WinArborescenceHintPermanence", "TFicheAffPermanenceEleve", "G 0"},
           // The list hint of every tab is one key: no key of a text list ends with a blank.
           {&GroupeDeTravailPreRentree, "PROF", "LISTE", "WinArborescenceListe", "AffichageListe",
            "WinArborescenceListeDescription", "TFicheAffichageEnListe", "G 2; L TFicheListeProfesseurs; M1; F 2; default"},
           {&GroupeDeTravailPrevision, "MAT", "LISTE", "WinArborescenceListe", "AffichageListe",
            "WinArborescenceListeDescription", "TFicheAffichageEnListe", "G 1; L TFicheListeMatieres; M1; F 2; default"},
           {&GroupeDeTravailPreparation, "MAT", "LISTE", "WinArborescenceListe", "AffichageListe",
            "WinArborescenceListeDescription", "TFicheAffichageEnListe", "G 1; L TFicheListeMatieres; M1; F 2; default"},
           {&GroupeDeTravailPreRentree, "CLASSEPREV", "SERV", "GroupeDeTravailZOK_PreRentreeServicesClassesPrev",
            "AffichageListeDesCoursDeRessource", "GroupeDeTravailZOK_PreRentreeServicesClassesPrevHint",
            "TFicheAffServiceClassePrev", "G 15; L TFicheListeClassePrev; M1; F 2; default"},
           {&GroupeDeTravailPrevision, "TRMD", "TRMD", "WinArborescenceTRMD", "AffichageTableau",
            "WinArborescencePrevisionTRMDTRMDDescription", "TFicheAffichagePrevisionTRMD", "default"},
           {&GroupeDeTravailGEP, "SERV", "LISTE", "WinArborescenceListe", "AffichageListe",
            "WinArborescenceListeDescription", "TFicheAffListeServiceGep", "default"},
       }) {
    SCOPED_TRACE(std::string(c.Declaration->Classe) + " " + c.Onglet + "." + c.Affichage);
    const TLigneAffichage* l = donneesLigne(*c.Declaration, c.Onglet, c.Affichage);
    // The later checks follow this pointer, so the test stops at a missing row. The trace set just
    // before names the group, tab and display concerned.
    ASSERT_NE(l, nullptr);
    // A caption holds either a key or a resource. The rows of this table use keys; those with a
    // resource are in the next test.
    ASSERT_NE(l->Libelle.Cle, nullptr);
    EXPECT_STREQ(l->Libelle.Cle, c.Libelle);
    EXPECT_STREQ(l->Image, c.Image);
    ASSERT_NE(l->Description.Cle, nullptr);
    EXPECT_STREQ(l->Description.Cle, c.Description);
    EXPECT_STREQ(l->ClasseFiche, c.Classe);
    // The notes are compared as raw text, so even a different order of the same items fails,
    // although it might read to the same values.
    EXPECT_STREQ(l->Notes, c.Notes);
  }
}

// Captions and hints given as the work group's own texts are resource strings.
TEST(GroupesDonnees, TheTeacherCardsOfTheAnnualTimetableHaveTheirOwnTexts) {
  // These texts are not looked up by key: the row points to a resource that carries both its name
  // and its French text. Both are checked for the captions, because a lookup by name would go
  // unnoticed if only the text were right.
  struct TCas {
    const char *Affichage, *Libelle, *NomLibelle, *Description;
  };
  for (const TCas& c : std::initializer_list<TCas>{
           {"FICHE", "Fiche de renseignement", "GroupeDeTravailZOK_ZOKAnnuel_RS_FicheDeRenseignement",
            "Afficher la fiche de renseignement"},
           {"SERVS", "Fiche de renseignement VS", "GroupeDeTravailZOK_ZOKAnnuel_RS_FicheDeRenseignementVS",
            "Afficher la fiche de renseignement VS"},
       }) {
    const TLigneAffichage* l = donneesLigne(GroupeDeTravailZOKAnnuel, "PROF", c.Affichage);
    ASSERT_NE(l, nullptr);
    // Caption and description are separate pointers, and each is checked before it is followed.
    ASSERT_NE(l->Libelle.Ressource, nullptr);
    EXPECT_STREQ(l->Libelle.Ressource->Texte, c.Libelle);
    EXPECT_STREQ(l->Libelle.Ressource->Nom, c.NomLibelle);
    ASSERT_NE(l->Description.Ressource, nullptr);
    EXPECT_STREQ(l->Description.Ressource->Texte, c.Description);
  }
  const TLigneAffichage* groupe = donneesLigne(GroupeDeTravailZOKAnnuel, "PROF", "GROUPE");
  ASSERT_NE(groupe->Description.Ressource, nullptr);
  EXPECT_STREQ(groupe->Description.Ressource->Nom, "GroupeDeTravailZOK_ZOKAnnuel_RS_DescriptionProfesseurGroupe");
}

TEST(GroupesDonnees, TabsGiveTheirGenreDefaultShortCaptionAndHandlers) {
  struct TCas {
    const TDeclarationGroupe* Declaration;
    const char *Onglet, *Libelle, *Notes;
  };
  for (const TCas& c : std::initializer_list<TCas>{
           {&GroupeDeTravailZOKAnnuel, "MAT", "FicDonneeMatieres", "default"},
           {&GroupeDeTravailZOKAnnuel, "PROF", "FicDonneeProfesseurs", "genre 0"},
           {&GroupeDeTravailZOKAnnuel, "CLA", "FicDonneeClasses", "genre 2"},
           {&GroupeDeTravailZOKAnnuel, "GROUPE", "FicDonneeRegroupements", "genre 1"},
           {&GroupeDeTravailZOKAnnuel, "SALLE", "FicDonneeSalles", "genre 4"},
           {&GroupeDeTravailZOKAnnuel, "ELEVE", "FicOngletDonneeEleves", ""},
           {&GroupeDeTravailZOKAnnuel, "REPAR", "FicOngletDonneeRepartition", ""},
           {&GroupeDeTravailDonnee, "RESP", "WinGroupeDeTravailDonneeResponsable", ""},
           {&GroupeDeTravailPreRentree, "SPC", "GroupeDeTravailZOK_PreRentreeServicesParClasse", "genre 2"},
           {&GroupeDeTravailPreparation, "SPC", "FicOngletPreparationClasse", "genre 2"},
           {&GroupeDeTravailGEP, "GROUPE", "FicOngletGEPGroupe", "genre 1"},
       }) {
    SCOPED_TRACE(std::string(c.Declaration->Classe) + " " + c.Onglet);
    // The tab's caption is read from its first row, but the notes come from the separate
    // attributes record that this row points to.
    const TLigneAffichage* l = donneesPremiereLigne(*c.Declaration, c.Onglet);
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->LibelleOnglet.Cle, c.Libelle);
    // The record must exist even where the notes are empty, as for ELEVE and REPAR. Notes that are
    // empty and a record that is missing are different cases: the second one is checked after the
    // loop.
    ASSERT_NE(l->OngletDeclare, nullptr);
    EXPECT_STREQ(l->OngletDeclare->Notes, c.Notes);
  }
  // Tabs without attributes of their own.
  for (const char* onglet : {"COURS"}) EXPECT_EQ(donneesPremiereLigne(GroupeDeTravailZOKAnnuel, onglet)->OngletDeclare, nullptr);
  // With no record there is no condition either, so ongletPresent answers true for these tabs in
  // every context. SPC, also a tab of this group, is not in the list because it declares a genre.
  for (const char* onglet : {"MEF", "CLASSEPREV", "TRMD", "ALIGN"})
    EXPECT_EQ(donneesPremiereLigne(GroupeDeTravailPreRentree, onglet)->OngletDeclare, nullptr) << onglet;
  // The distribution of services asks the base alone and recomputes at each activation.
  const TOngletDeclare* annuel = donneesPremiereLigne(GroupeDeTravailZOKAnnuel, "REPAR")->OngletDeclare;
  EXPECT_STREQ(annuel->LibelleCourt.Cle, "WinGroupeDeTravailDonneesRepartitionCourt");
  EXPECT_STREQ(annuel->SurDemandeActivation, "ExclusiviteRepartition");
  EXPECT_STREQ(annuel->SurActivation, "ActiverOngletRepartition");
  const TOngletDeclare* donnee = donneesPremiereLigne(GroupeDeTravailDonnee, "REPAR")->OngletDeclare;
  EXPECT_STREQ(donnee->LibelleCourt.Cle, "WinGroupeDeTravailDonneesRepartitionCourt");
  EXPECT_STREQ(donnee->SurDemandeActivation, "ExclusiviteRepartition");
  // The two tables share the handler that asks for exclusive use but name different ones for the
  // activation: ActiverOngletRepartition in the annual group and ActiverRepartition here. The
  // names are compared as text, so renaming a handler means changing its table and this line.
  EXPECT_STREQ(donnee->SurActivation, "ActiverRepartition");
  EXPECT_STREQ(donneesPremiereLigne(GroupeDeTravailDonnee, "RESP")->OngletDeclare->LibelleCourt.Cle,
               "WinGroupeDeTravailDonneeResponsableCourt");
}

// Which of the six work groups are there, by layout, feature and right.
TEST(GroupesDonnees, TheLayoutChoosesBetweenTheDailyAndTheOlderWorkGroups) {
  // The layout alone picks between the annual group and the older data group, so exactly one of
  // them is there in each row. The forecast groups also need the feature and, in consultation, the
  // right. With the daily layout that gives "PRER"; with the other, "PREV" and "PREP" together.
  struct TCas {
    bool Quotidienne, Prevision, Consultation, DroitPreRentree;
    bool Annuel, Donnee, PreRentree, PrevisionPreparation;
  };
  for (const TCas& c : std::initializer_list<TCas>{
           {true, true, false, false, true, false, true, false},
           {false, true, false, false, false, true, false, true},
           {true, false, false, false, true, false, false, false},
           {false, false, false, false, false, true, false, false},
           // In consultation the preparation needs its right, whatever the layout.
           {true, true, true, false, true, false, false, false},
           {false, true, true, false, false, true, false, false},
           {true, true, true, true, true, false, true, false},
           {false, true, true, true, false, true, false, true},
       }) {
    SCOPED_TRACE(::testing::Message() << "layout " << c.Quotidienne << ", forecast " << c.Prevision
                                      << ", consultation " << c.Consultation << ", right " << c.DroitPreRentree);
    // A new context for each row, because features are only ever added to the set: one kept from
    // the row before would make a group appear where it must be absent.
    TContexteAffichagesEssai e;
    e.Quotidienne = c.Quotidienne;
    if (c.Prevision) e.Fonctionnalites.insert("PrevisionServices");
    e.Consultation = c.Consultation;
    // The right is set in every row, but it counts in consultation alone: the first two rows have
    // it off and still show the forecast groups.
    e.DroitsEssai.AutoriserPreRentree = c.DroitPreRentree;
    EXPECT_EQ(groupePresent(GroupeDeTravailZOKAnnuel, e), c.Annuel);
    EXPECT_EQ(groupePresent(GroupeDeTravailDonnee, e), c.Donnee);
    EXPECT_EQ(groupePresent(GroupeDeTravailPreRentree, e), c.PreRentree);
    EXPECT_EQ(groupePresent(GroupeDeTravailPrevision, e), c.PrevisionPreparation);
    EXPECT_EQ(groupePresent(GroupeDeTravailPreparation, e), c.PrevisionPreparation);
  }
  // Nothing but the feature is set here, so the group depends neither on the layout nor on a
  // consultation right.
  TContexteAffichagesEssai e;
  EXPECT_FALSE(groupePresent(GroupeDeTravailGEP, e));
  e.Fonctionnalites.insert("GestionGEP");
  EXPECT_TRUE(groupePresent(GroupeDeTravailGEP, e));
  for (const char* onglet : {"MAT", "PROF", "CLA", "GROUPE"}) {
    EXPECT_TRUE(affichagePresent(GroupeDeTravailGEP, onglet, "LISTE", e));
    // affichagePresent does not ask the group's condition, so a false answer with an empty context
    // shows that these tabs or their lists carry a condition of their own.
    EXPECT_FALSE(affichagePresent(GroupeDeTravailGEP, onglet, "LISTE", TContexteAffichagesEssai{})) << onglet;
  }
}

TEST(GroupesDonnees, TheTeacherCardGivesWayToTheSchoolLifeCard) {
  // Fiche needs VS to be off. FicheVS needs both features, so VS without services leaves neither
  // card, as in the fourth row. In consultation FicheVS asks the rights of services and of VS: the
  // last row shows it without the right of personal data.
  struct TCas {
    bool Services, VS, Consultation, DroitServices, DroitVS, DroitPerso;
    bool Fiche, FicheVS, Service;
  };
  for (const TCas& c : std::initializer_list<TCas>{
           {false, false, false, false, false, false, true, false, false},
           {true, false, false, false, false, false, true, false, true},
           {true, true, false, false, false, false, false, true, true},
           {false, true, false, false, false, false, false, false, false},
           // In consultation each card needs its rights.
           {true, false, true, false, false, false, false, false, false},
           {true, false, true, true, false, true, true, false, true},
           {true, true, true, true, false, true, false, false, true},
           {true, true, true, false, true, true, false, false, false},
           {true, true, true, true, true, false, false, true, true},
       }) {
    SCOPED_TRACE(::testing::Message() << "services " << c.Services << ", VS " << c.VS << ", consultation "
                                      << c.Consultation << ", rights " << c.DroitServices << c.DroitVS << c.DroitPerso);
    TContexteAffichagesEssai e;
    if (c.Services) e.Fonctionnalites.insert("GestionServices");
    if (c.VS) e.Fonctionnalites.insert("GestionVSDesProfesseur");
    e.Consultation = c.Consultation;
    e.DroitsEssai.AutoriserServices = c.DroitServices;
    e.DroitsEssai.AutoriserVSProf = c.DroitVS;
    e.DroitsEssai.AutoriserDonneesPersoProf = c.DroitPerso;
    EXPECT_EQ(affichagePresent(GroupeDeTravailZOKAnnuel, "PROF", "FICHE", e), c.Fiche);
    EXPECT_EQ(affichagePresent(GroupeDeTravailZOKAnnuel, "PROF", "SERVS", e), c.FicheVS);
    EXPECT_EQ(affichagePresent(GroupeDeTravailZOKAnnuel, "PROF", "SERV", e), c.Service);
    // The services of a class follow the same feature and right as those of a teacher, so the two
    // are compared with one expected value.
    EXPECT_EQ(affichagePresent(GroupeDeTravailZOKAnnuel, "CLA", "SERV", e), c.Service);
    // The list has to stay whatever the rights, so that the tab is never empty in these contexts.
    EXPECT_TRUE(affichagePresent(GroupeDeTravailZOKAnnuel, "PROF", "LISTE", e));
    // The older work group keeps its own card, with the right of teachers' data only.
    EXPECT_EQ(affichagePresent(GroupeDeTravailDonnee, "PROF", "FICHE", e), !c.Consultation || c.DroitPerso);
  }
}

TEST(GroupesDonnees, TheDistributionTabNeedsItsFeatureThePreferenceAndNoConsultation) {
  // All three conditions must hold together. The first row meets them, and the others break one at
  // a time, so a failure tells which condition was lost.
  struct TCas {
    bool Fonctionnalite, Preference, Consultation, Present;
  };
  for (const TCas& c : std::initializer_list<TCas>{
           {true, true, false, true},
           {false, true, false, false},
           {true, false, false, false},
           {true, true, true, false},
       }) {
    SCOPED_TRACE(::testing::Message() << c.Fonctionnalite << c.Preference << c.Consultation);
    // Declared inside the loop on purpose: it takes the slot for one row, and its destructor
    // empties the slot again. The check after the loop relies on that empty slot.
    TServicesDonneesEssai services;
    services.Preference = c.Preference;
    TContexteAffichagesEssai e;
    if (c.Fonctionnalite) e.Fonctionnalites.insert("RepartitionService");
    e.Consultation = c.Consultation;
    e.DroitsEssai = DroitsConsultationDuNiveau(3);  // every right: consultation alone removes it
    EXPECT_EQ(ongletPresent(GroupeDeTravailZOKAnnuel, "REPAR", e), c.Present);
    EXPECT_EQ(ongletPresent(GroupeDeTravailDonnee, "REPAR", e), c.Present);
  }
  // Without the preference's owner the tab stays away.
  TContexteAffichagesEssai e;
  // The feature is on and there is no consultation, so the missing owner is the one reason left
  // for the tab to be absent.
  e.Fonctionnalites.insert("RepartitionService");
  EXPECT_FALSE(ongletPresent(GroupeDeTravailZOKAnnuel, "REPAR", e));
}

TEST(GroupesDonnees, TheForecastOfStructuresNeedsItsFeature) {
  TContexteAffichagesEssai e;
  // Without the feature only the BPREV tab is affected: TRMD, in the same groups, answers true in
  // the same context. Both the newer and the older group are asked, since each has its own rows.
  for (const TDeclarationGroupe* d : {&GroupeDeTravailPreRentree, &GroupeDeTravailPrevision}) {
    EXPECT_FALSE(affichagePresent(*d, "BPREV", "PREV", e)) << d->Classe;
    EXPECT_TRUE(affichagePresent(*d, "TRMD", "TRMD", e)) << d->Classe;
  }
  // The context is reused with one more feature, so the change in the answer can come from nothing
  // else. RECAP is another display of the same tab as PREV.
  e.Fonctionnalites.insert("PrevisionnelDeStructures");
  for (const TDeclarationGroupe* d : {&GroupeDeTravailPreRentree, &GroupeDeTravailPrevision})
    EXPECT_TRUE(affichagePresent(*d, "BPREV", "RECAP", e)) << d->Classe;
}

// Student displays over a real base: they need the base's management of students, and the
// student's card in consultation needs the right of students' data.
TEST_F(GroupesDonneesBase, StudentDisplaysFollowTheBaseAndTheRightOfStudentsData) {
  // The student displays are spread over several tabs: the students' own, but also the ELEVE
  // display of the classes and of the groups. They must disappear and come back together.
  const std::vector<std::pair<const char*, const char*>> eleves = {
      {"ELEVE", "LISTE"}, {"ELEVE", "ZOK"}, {"ELEVE", "PARTIE"}, {"ELEVE", "RESP"}, {"CLA", "ELEVE"}, {"GROUPE", "ELEVE"}};
  // The setting is written straight into the base's information and the conditions read it when
  // asked, so no reload or order is needed between the two halves of the test.
  Base->Infos().InfosGestionEleves[0] = 0;
  for (const auto& [onglet, affichage] : eleves)
    EXPECT_FALSE(affichagePresent(GroupeDeTravailZOKAnnuel, onglet, affichage, Essai)) << onglet << "." << affichage;
  // In the older group the responsible persons have a tab of their own, while the annual group
  // shows them as a display of the students' tab. Both follow the same setting.
  EXPECT_FALSE(ongletPresent(GroupeDeTravailDonnee, "RESP", Essai));
  // The classes' list shows that the setting hides the student rows and not the tab around them.
  EXPECT_TRUE(affichagePresent(GroupeDeTravailZOKAnnuel, "CLA", "LISTE", Essai));

  Base->Infos().InfosGestionEleves[0] = 1;
  struct TCas {
    bool Consultation, Droit, Fiche;
  };
  // The right has no effect outside consultation: the first row has it off and the card is still
  // there. In consultation the card follows it.
  for (const TCas& c : std::initializer_list<TCas>{{false, false, true}, {true, false, false}, {true, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "consultation " << c.Consultation << ", right " << c.Droit);
    Essai.Consultation = c.Consultation;
    Essai.DroitsEssai.AutoriserDonneesPersoEleve = c.Droit;
    EXPECT_EQ(affichagePresent(GroupeDeTravailZOKAnnuel, "ELEVE", "FICHE", Essai), c.Fiche);
    EXPECT_EQ(affichagePresent(GroupeDeTravailDonnee, "ELEVE", "FICHE", Essai), c.Fiche);
    EXPECT_EQ(affichagePresent(GroupeDeTravailDonnee, "RESP", "FICHE", Essai), c.Fiche);
    // The lists and timetables do not ask for the right. It protects the card alone, so these
    // answers stay true in each of the three rows.
    for (const auto& [onglet, affichage] : eleves)
      EXPECT_TRUE(affichagePresent(GroupeDeTravailZOKAnnuel, onglet, affichage, Essai)) << onglet << "." << affichage;
    EXPECT_TRUE(ongletPresent(GroupeDeTravailDonnee, "RESP", Essai));
  }
}

TEST_F(GroupesDonneesBase, TheGEPCaptionIsTheSourceTheBaseWasBuiltFrom) {
  // The origin counts only when the STSWEB import is on: without it, a base built from STSWEB
  // still reads "GEP". With it, the origin gives "STS", "GEP", both for a new base, or nothing for
  // another source. LecturePROSEC puts "PROECO" in place of "GEP".
  struct TCas {
    bool ImportSTSWEB, PROSEC;
    std::uint8_t Origine;
    const char* Libelle;
  };
  for (const TCas& c : std::initializer_list<TCas>{
           {true, false, OrigineSTSWEB, "STS"},
           {true, false, OrigineNouvelleBase, "GEP / STS"},
           {true, true, OrigineNouvelleBase, "PROECO / STS"},
           {true, false, OrigineGEP, "GEP"},
           {true, false, OrigineAutre, ""},
           {false, false, OrigineSTSWEB, "GEP"},
           {false, true, OrigineSTSWEB, "PROECO"},
       }) {
    SCOPED_TRACE(::testing::Message() << c.ImportSTSWEB << c.PROSEC << int(c.Origine));
    DefinirOrigine(c.Origine);
    // The rows share one base and one context, so the features are emptied and the origin is
    // written again each time. The result of a row then does not depend on the row before.
    Essai.Fonctionnalites.clear();
    if (c.ImportSTSWEB) Essai.Fonctionnalites.insert("ImportSTSWEB");
    if (c.PROSEC) Essai.Fonctionnalites.insert("LecturePROSEC");
    EXPECT_EQ(LibelleSourceGEP(Essai), c.Libelle);
  }
  // Without a base the origin reads as a new base's.
  TContexteAffichagesEssai sansBase;
  // The origin cannot be read here, and the answer is the one of the second row of the table:
  // import on, new base, "GEP / STS".
  sansBase.Fonctionnalites.insert("ImportSTSWEB");
  EXPECT_EQ(LibelleSourceGEP(sansBase), "GEP / STS");
}

// The message of a base without administration data: the first case that matches.
TEST_F(GroupesDonneesBase, WithoutAdministrationDataTheMessageIsThatOfTheFirstMatchingCase) {
  // The services answer zero establishments by default, which reads as no data. One is enough to
  // change the answer.
  EXPECT_FALSE(DonneesAdministrativesPresentes(Essai));
  Services.Etablissements = 1;
  EXPECT_TRUE(DonneesAdministrativesPresentes(Essai));
  // Without the services, the base's own establishments answer: a new base read no GEP files.
  DefinirServicesGroupesDonnees(nullptr);
  EXPECT_FALSE(DonneesAdministrativesPresentes(Essai));
  // The services must be back before the messages are built, because the name "SIECLE" in them
  // comes from NomBaseAdministrative.
  DefinirServicesGroupesDonnees(&Services);

  // The message keys have no text here and the pieces stay; the menu's path reads its captions
  // without their accelerators.
  const std::string fichier = "Fichier", correspondances = "Etablir les correspondances avec GEP";
  Essai.Fonctionnalites = {"LecturePROSEC", "ExportGEP"};
  EXPECT_EQ(MessageSansDonneesGEP(Essai), " SIECLE.\r\n SIECLE  '" + fichier + " - SIECLE - " + correspondances + "'.");
  // Without LecturePROSEC the message names the source, "GEP / STS" for a new base. The menu path
  // also uses another separator, " > " instead of " - ".
  Essai.Fonctionnalites = {"ExportSTSWEB"};
  EXPECT_EQ(MessageSansDonneesGEP(Essai), " GEP / STS.\r\n\r\n GEP '" + fichier + " > GEP > " + correspondances + "'\r\nou\r\n.");
  // The features are kept from the step above, so consultation alone turns the long message into
  // the short one. The path to a menu command is left out of it.
  Essai.Consultation = true;
  EXPECT_EQ(MessageSansDonneesGEP(Essai), " GEP ou STS.");
  // LecturePROSEC is tested before consultation: the message is the same as outside it, with its
  // menu path. Exchanging the two cases in the code would make this line fail.
  Essai.Fonctionnalites = {"LecturePROSEC"};
  EXPECT_EQ(MessageSansDonneesGEP(Essai), " SIECLE.\r\n SIECLE  '" + fichier + " - SIECLE - " + correspondances + "'.");
}

TEST_F(GroupesDonneesBase, TheExportedDataTellTheVersionOfTheGEPFilesOfAnEstablishmentBuiltFromThem) {
  // The dictionary lives until the end of the test. Without it the patterns would be empty and the
  // texts would hold neither the name nor the version.
  TTraductionsDonnees traductions;
  // The number is read once and used for three things: the work group's state, the comparison
  // without a group, and the number of an establishment that does not exist.
  const std::uint32_t principal = TEtablissement::NumeroPrincipal(Base);
  struct TCas {
    std::uint8_t Origine;
    std::int32_t Code;
    bool PROSEC;
    const char* Texte;
  };
  // The question marks are escaped because two of them followed by an apostrophe form a trigraph,
  // which older language modes replace by another character. An unknown code, 6 here, gives this
  // text instead of a version.
  for (const TCas& c : std::initializer_list<TCas>{
           {OrigineGEP, 6, false, "Données SIECLE du  (version '\?\?\?')"},
           {OrigineGEP, 5, false, "Données SIECLE du  (version 9.02)"},
           {OrigineGEP, 4, false, "Données SIECLE du  (version 8 NGM)"},
           {OrigineGEP, 7, false, "Données SIECLE du  (version 13.01)"},
           {OrigineGEP, 5, true, "Données SIECLE du "},
           {OrigineSTSWEB, 5, false, "Données SIECLE du "},
       }) {
    SCOPED_TRACE(::testing::Message() << int(c.Origine) << " " << c.Code << " " << c.PROSEC);
    DefinirOrigine(c.Origine);
    // The code is set in every row but shows only for an establishment built from GEP files, and
    // only without LecturePROSEC. The last two rows have code 5 and no version.
    Services.CodeVersion = c.Code;
    Essai.Fonctionnalites.clear();
    if (c.PROSEC) Essai.Fonctionnalites.insert("LecturePROSEC");
    // Without a work group, the main establishment's; the work group's when it shows it.
    EXPECT_EQ(LibelleDonneesExportees(Essai, nullptr), c.Texte);
    // The state names the main establishment explicitly, so both ways of choosing it must give the
    // same text. The two blanks before "(version" come from the empty date: one ends the first
    // pattern, the other separates the two parts.
    const TEtatGroupeGEP etat{principal};
    EXPECT_EQ(LibelleDonneesExportees(Essai, &etat), c.Texte);
  }
  // The work group shows an establishment that does not exist: no date and no version.
  Essai.Fonctionnalites.clear();
  // Adding 1000 gives a number that the new base does not hold, as it has one establishment. The
  // name "SIECLE" still appears, since it comes from the services and not from the establishment.
  const TEtatGroupeGEP absent{principal + 1000};
  EXPECT_EQ(LibelleDonneesExportees(Essai, &absent), "Données SIECLE du ");
}

TEST_F(GroupesDonneesBase, TheEstablishmentsAreListedWithTheShownOnesPosition) {
  const std::uint32_t principal = TEtablissement::NumeroPrincipal(Base);
  // The shown establishment: the work group's (1 at its creation), else the main one.
  EXPECT_EQ(TEtatGroupeGEP{}.EtablissementCourant, 1u);
  const TEtatGroupeGEP etat{principal}, absent{principal + 1000};
  EXPECT_EQ(EtablissementGEPCourant(Essai, nullptr), principal);
  // The group's number is given back as it is, without a check that the establishment exists. Code
  // that uses it must therefore accept an unknown number, as the list below does.
  EXPECT_EQ(EtablissementGEPCourant(Essai, &absent), principal + 1000);
  // Zero stands for no establishment when there is neither a base nor a work group to ask.
  EXPECT_EQ(EtablissementGEPCourant(TContexteAffichagesEssai{}, nullptr), 0u);
  std::vector<std::string> liste;
  // The call has two results: the texts go into the list passed in, and the value returned is the
  // position of the establishment shown.
  EXPECT_EQ(ListerEtablissements(Essai, &etat, liste), 0);
  // The next line reads the first entry, so the test stops here if the list is empty.
  ASSERT_EQ(liste.size(), 1u);
  // The text is made of the genre, the name and the RNE number, as "genre name - number". It is
  // built from the base's own values, so the test does not depend on what a new base is given.
  EXPECT_EQ(liste[0], TEtablissement::GetGenre(Base, principal) + " " + TEtablissement::GetNom(Base, principal) + " - " +
                          TEtablissement::GetNumeroRNE(Base, principal));
  // An establishment that is not among them: the first one.
  liste.clear();
  // The position falls back to 0 for an unknown establishment, so a caller can use it as an index
  // without testing for a negative value, provided that the list is not empty.
  EXPECT_EQ(ListerEtablissements(Essai, &absent, liste), 0);
  // Without a base: nothing listed, index 0.
  liste.clear();
  // The position is 0 here too, although there is no entry at that place. The size of the list has
  // to be tested before the index is used.
  EXPECT_EQ(ListerEtablissements(TContexteAffichagesEssai{}, &etat, liste), 0);
  EXPECT_TRUE(liste.empty());
}

TEST_F(GroupesDonneesBase, TheMessagePatternsTakeTheSourceAndSTS) {
  TTraductionsDonnees traductions;
  // The pattern has seven places, filled in order: GEP, STS, a line break, then the pair GEP and
  // STS twice. A change in their number or order in the code would shift every later word of the
  // message.
  EXPECT_EQ(MessageSansDonneesGEP(Essai), "Rien de GEP ni de STS.\r\nImportez GEP / STS ou GEP / STS");
  Essai.Consultation = true;
  // In consultation another key is read, and the code adds " GEP ou STS." after its text. This is
  // the same ending as in the test without translations, where the text before it is empty.
  EXPECT_EQ(MessageSansDonneesGEP(Essai), "Pas de données GEP ou STS.");
}

}  // namespace brevanor::test
