// The print-definition registry without windows: keys joined from trimmed parts, option sets
// declared once per name ("AucunePropriete" never), the openings and their refusals (no
// printer, consultation without the print permission, undeclared key, no window class), the
// mail-merge information cleared once the window is freed, the debug box, the print and
// publication of the current display, the option sets saved and loaded as one TLV image, and
// the application's registry made on first use through its class.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application/DefinitionImpression.h"
#include "app/application/OptionsDebugApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/VersionProgramme.h"
#include "kernel/Traduire.h"
#include "platform/Flux.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor::test {
namespace {

// The application as the registry sees it. Each answer comes from a public field, so a test
// changes a condition by assigning it and the registry meets the new value at its next call.
class TApplicationImpressionEssai : public IApplicationImpression {
 public:
  bool Consultation = false;
  // The tests that turn on the print permission assign AutoriserImpression themselves and do not
  // rely on the value given here.
  DroitsConsultation DroitsBase = DroitsConsultationParDefaut(1, {true, true});
  std::string Courant;  // empty: no current display
  bool Debug = false;
  bool EnConsultation() const override { return Consultation; }
  DroitsConsultation Droits() const override { return DroitsBase; }
  // The key is written in both cases, so a false answer leaves the caller's string empty rather
  // than holding an earlier key.
  bool CleAffichageCourant(std::string& cle) const override {
    cle = Courant;
    return !Courant.empty();
  }
  // One option name follows Debug and all others are off. The debug box thus appears only if the
  // registry asks for exactly this name.
  bool OptionDebug(std::string_view nom) const override { return Debug && nom == "impression.infos_fiche"; }
};

// What a window was given when it opened. The pointers are borrowed, and Infos is copied here
// because the registry has cleared the definition's own pointer by the time a test looks.
struct TOuvertureVue {
  std::string Classe;
  TProprietes* Proprietes;
  TObject* Infos;
};

// The windows as the registry sees them: boxes and openings are recorded in their order, nothing
// is shown. Assigning {} clears the records and also puts the printer, the answer and the raise
// back to their defaults, so a test sets those again after it. The object stays in place, so the
// registry's pointer to it remains good.
class TFenetresImpressionEssai : public IFenetresImpression {
 public:
  bool Imprimante = true;
  bool Reponse = false;   // the answer to a question
  bool Leve = false;      // the window raises while it shows
  struct TBoite {
    bool Question;
    std::string Titre, Texte;
  };
  std::vector<TBoite> Boites;
  std::vector<TOuvertureVue> Ouvertures;
  bool ImprimanteInstallee() override { return Imprimante; }
  void AfficherInformation(const std::string& texte, const std::string& titre) override {
    Boites.push_back({false, titre, texte});
  }
  bool Confirmer(const std::string& texte, const std::string& titre) override {
    Boites.push_back({true, titre, texte});
    return Reponse;
  }
  // The callback runs before the record is taken, so the record holds the definition as the
  // callback left it. A record taken first could miss what the callback sets.
  bool OuvrirFiche(TDefFormImpression& d, TProprietes* proprietes, const std::function<void()>& apresCreation) override {
    apresCreation();
    Ouvertures.push_back({d.ClasseFiche, proprietes, d.InfosPublipostage});
    // Raised after the record, so that a test can still read what the window had received when it
    // failed.
    if (Leve) throw std::runtime_error("fenêtre");
    return true;
  }
};

// The registry keeps plain pointers to the application and the windows. It is declared after them,
// hence destroyed first, while both still exist.
class DefinitionImpression : public ::testing::Test {
 protected:
  // Seven definitions leave five option names: "ZOKProfesseur" is given twice and counts once, and
  // "AucunePropriete" declares nothing. Several tests depend on this order of declaration.
  void SetUp() override {
    registre = CreerPossede<TDefinitionImpression>();
    registre->Application = &application;
    registre->Fenetres = &fenetres;
    registre->DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "PROF", "LISTE"}, "ZOKProfesseur");
    registre->DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "CLA", "LISTE"}, "ZOKClasse");
    registre->DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "COURS", "EDT"}, "AucunePropriete");
    // A second definition of the teachers' set, and a second one of the teachers' key.
    registre->DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "PROF", "EDT"}, "ZOKProfesseur");
    registre->DeclarerImpression("TFicheAutre", {"ZOKANNUEL", "PROF", "LISTE"}, "ZOKAutre");
    // The path of the teachers' list with one part in front. The publication test expects this
    // definition when the current display is "ZOKANNUEL.PROF.LISTE".
    registre->DeclarerImpression("TFicheImpressionEmploi", {"PUBLIHTML", "ZOKANNUEL", "PROF", "LISTE"}, "ZOKProfesseurHTML");
    // A definition that is found by its key but has no window class to open. Its option name is
    // declared all the same.
    registre->DeclarerImpression("", {"SANS", "FICHE"}, "ZOKSansFiche");
  }
  // Reads the list itself, in order of declaration. Going through ProprietesParNom would make the
  // sets whose absence some tests check.
  std::vector<std::string> NomsDeclares() const {
    std::vector<std::string> noms;
    for (const auto& e : registre->Proprietes()) noms.push_back(e.Nom);
    return noms;
  }
  // The expected title is obtained by its key through the translation, so the comparison does not
  // depend on the wording.
  static std::string Titre(const char* cle) {
    std::string t;
    TraduireCle(cle, t);
    return t;
  }

  TApplicationImpressionEssai application;
  TFenetresImpressionEssai fenetres;
  TPossede<TDefinitionImpression> registre;
};

// The three declarations must leave the list as SetUp made it: the empty name and
// "AucunePropriete" are ignored, and a known name is not repeated.
TEST_F(DefinitionImpression, LesNomsDOptionsSontDeclaresUneFoisEtJamaisAucunePropriete) {
  registre->DeclarerProprietes("");
  registre->DeclarerProprietes("AucunePropriete");
  registre->DeclarerProprietes("ZOKClasse");
  EXPECT_EQ(NomsDeclares(),
            (std::vector<std::string>{"ZOKProfesseur", "ZOKClasse", "ZOKAutre", "ZOKProfesseurHTML", "ZOKSansFiche"}));
  EXPECT_EQ(registre->ProprietesParNom("AucunePropriete"), nullptr);
  // Asking for an unknown name gives null and does not declare it: the count of names is still
  // five at the end of the test.
  EXPECT_EQ(registre->ProprietesParNom("Inconnu"), nullptr);
  // Two definitions of one name share one set, made empty on first use.
  TProprietes* professeur = registre->ProprietesParNom("ZOKProfesseur");
  ASSERT_NE(professeur, nullptr);
  EXPECT_EQ(professeur->Nombre(), 0);
  EXPECT_EQ(registre->ProprietesParNom("ZOKProfesseur"), professeur);
  EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.PROF.LISTE", nullptr));
  EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.PROF.EDT", nullptr));
  EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.COURS.EDT", nullptr));
  ASSERT_EQ(fenetres.Ouvertures.size(), 3u);
  // The first two openings use different keys but the same option name, so both windows must
  // receive the very same object, the one obtained before either opened.
  EXPECT_EQ(fenetres.Ouvertures[0].Proprietes, professeur);
  EXPECT_EQ(fenetres.Ouvertures[1].Proprietes, professeur);
  EXPECT_EQ(fenetres.Ouvertures[2].Proprietes, nullptr);  // a window without option set
  // Freed, each name keeps nothing until its next use.
  registre->ViderProprietes();
  // The names outlive their sets. The pointer professeur must not be used from here on, since the
  // set behind it has been freed.
  EXPECT_EQ(NomsDeclares().size(), 5u);
  // Looked at in the list, because ProprietesParNom would make a new set at once and the null
  // could not be seen.
  EXPECT_TRUE(registre->Proprietes()[0].Proprietes == nullptr);
}

TEST_F(DefinitionImpression, LaCleJointLesPartiesSansLeursBlancsEtLaPremiereDefinitionGagne) {
  const struct {
    std::vector<std::string> Parties;
    std::string Cle;
  } cas[] = {
      {{" ZOKANNUEL ", "PROF\t", "  LISTE"}, "ZOKANNUEL.PROF.LISTE"},
      {{"ZOKEleve "}, "ZOKEleve"},
      {{"A", "", "B"}, "A..B"},
      {{}, ""},
  };
  // Blanks and tabs are dropped at both ends of each part, then a dot goes between parts. An empty
  // part keeps its place, so "A", "", "B" gives "A..B", and no part at all gives the empty key.
  for (const auto& c : cas) EXPECT_EQ(TDefinitionImpression::JoindreChemin(c.Parties), c.Cle);
  TDefFormImpression* d = registre->TrouverDefinition("ZOKANNUEL.PROF.LISTE");
  ASSERT_NE(d, nullptr);
  // "TFicheAutre" was declared later under the same key, so this class shows that the search stops
  // at the first match.
  EXPECT_EQ(d->ClasseFiche, "TFicheImpressionEmploi");
  EXPECT_EQ(d->CleProprietes, "ZOKProfesseur");
  EXPECT_TRUE(d->ContientPartie("PROF"));
  // A part is compared whole: two neighbouring parts joined by a dot are not a part, although the
  // key contains that text.
  EXPECT_FALSE(d->ContientPartie("PROF.LISTE"));
  EXPECT_EQ(registre->TrouverDefinition("zokannuel.Prof.liste"), d);  // letter case aside
  // The parts are kept as given; the key is looked up trimmed.
  registre->DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "ELEVE ", "LISTE"}, "ZOKEleve ");
  ASSERT_NE(registre->TrouverDefinition("ZOKANNUEL.ELEVE.LISTE"), nullptr);
  EXPECT_EQ(registre->TrouverDefinition("ZOKANNUEL.ELEVE.LISTE")->Chemin[1], "ELEVE ");
  EXPECT_TRUE(registre->ImprimerParChemin({" ZOKANNUEL", "ELEVE  ", " LISTE "}, nullptr));
  ASSERT_EQ(fenetres.Ouvertures.size(), 1u);
  // The set is asked for under the name exactly as declared, trailing blank included. The blanks
  // in the path given to ImprimerParChemin differ from those declared and play no role.
  EXPECT_EQ(fenetres.Ouvertures[0].Proprietes, registre->ProprietesParNom("ZOKEleve "));
}

// Each row fails on one condition. Permission is false in all of them, but it counts only in
// consultation, so the last two rows are refused for the key or the missing class.
// "ZOKANNUEL.PROF" begins several declared keys, which is not enough: the whole key must match.
TEST_F(DefinitionImpression, UneOuvertureRefuseeNOuvreRienEtNeParleQueSansImprimante) {
  const struct {
    const char* Nom;
    bool Imprimante, Consultation, Permission;
    std::string Cle;
    bool Message;
  } cas[] = {
      {"sans imprimante", false, false, false, "ZOKANNUEL.PROF.LISTE", true},
      {"consultation sans permission", true, true, false, "ZOKANNUEL.PROF.LISTE", false},
      {"clé non déclarée", true, false, false, "ZOKANNUEL.PROF", false},
      {"définition sans fiche", true, false, false, "SANS.FICHE", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Reset first, then set the printer: the other way round, the reset would put Imprimante back
    // to true and the row without printer would test nothing.
    fenetres = {};
    fenetres.Imprimante = c.Imprimante;
    application.Consultation = c.Consultation;
    application.DroitsBase.AutoriserImpression = c.Permission ? 1 : 0;
    EXPECT_FALSE(registre->OuvrirImpression(c.Cle, nullptr));
    EXPECT_TRUE(fenetres.Ouvertures.empty());
    // An assertion that stops the test, because the first box is read just below.
    ASSERT_EQ(fenetres.Boites.size(), c.Message ? 1u : 0u);
    if (c.Message) {
      EXPECT_EQ(fenetres.Boites[0].Texte, "Aucune imprimante n'est disponible");
      EXPECT_EQ(fenetres.Boites[0].Titre, Titre("ImpressionUtilImpressionImpossible"));
    }
  }
  // In consultation with the permission, the window opens.
  fenetres = {};
  application.DroitsBase.AutoriserImpression = 1;
  EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.PROF.LISTE", nullptr));
  EXPECT_EQ(fenetres.Ouvertures.size(), 1u);
}

TEST_F(DefinitionImpression, LInformationDePublipostageNeSurvitPasALaFenetre) {
  auto infos = CreerPossede<TProprietes>();  // any object the caller owns
  // The normal return comes first, then the window that raises. Records are not cleared between
  // the two, hence the use of the last opening.
  for (const bool leve : {false, true}) {
    SCOPED_TRACE(leve);
    fenetres.Leve = leve;
    if (leve) {
      // The exception must come out through OuvrirImpression unchanged in type, so the clearing of
      // the information cannot be done by swallowing it.
      EXPECT_THROW((void)registre->OuvrirImpression("ZOKANNUEL.CLA.LISTE", infos.get()), std::runtime_error);
    } else {
      EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.CLA.LISTE", infos.get()));
    }
    ASSERT_FALSE(fenetres.Ouvertures.empty());
    EXPECT_EQ(fenetres.Ouvertures.back().Infos, infos.get());  // the window had it
    // The definition stays in the registry while the object belongs to the caller. A pointer left
    // here would outlive its object, and this must hold on the path of the exception too.
    EXPECT_EQ(registre->TrouverDefinition("ZOKANNUEL.CLA.LISTE")->InfosPublipostage, nullptr);
  }
}

TEST_F(DefinitionImpression, LaBoiteDeDebugMontreLaCleEtPeutViderLesOptions) {
  application.Debug = true;
  // One line for the key, one for the option name, each ended by CR LF. The question is appended
  // after the last line end, so it starts a line of its own.
  const std::string lignes = "-Adresse : ZOKANNUEL.CLA.LISTE\r\n-Clé : ZOKClasse\r\n";
  // An empty set: an information box.
  EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.CLA.LISTE", nullptr));
  ASSERT_EQ(fenetres.Boites.size(), 1u);
  EXPECT_FALSE(fenetres.Boites[0].Question);
  EXPECT_EQ(fenetres.Boites[0].Titre, "DEBUG");
  EXPECT_EQ(fenetres.Boites[0].Texte, lignes);
  // A set holding values: the question; confirmed, the set is emptied before the window runs.
  for (const bool confirme : {false, true}) {
    SCOPED_TRACE(confirme);
    // The set is the same object in both rounds. The value is written again in each, as a
    // confirmed question removes it.
    TProprietes* classe = registre->ProprietesParNom("ZOKClasse");
    classe->Modifier("Colonnes", ValeurPropEntier(3));
    fenetres.Boites.clear();
    fenetres.Reponse = confirme;
    EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.CLA.LISTE", nullptr));
    ASSERT_EQ(fenetres.Boites.size(), 1u);
    EXPECT_TRUE(fenetres.Boites[0].Question);
    EXPECT_EQ(fenetres.Boites[0].Texte, lignes + "Reinitialiser les options de la fiche ?");
    // Read through the pointer taken before the opening: the set is emptied in place and not
    // replaced. Answer no keeps "Colonnes", answer yes removes it.
    EXPECT_EQ(classe->Existe("Colonnes"), !confirme);
  }
  // Without the option, no box.
  application.Debug = false;
  fenetres.Boites.clear();
  EXPECT_TRUE(registre->OuvrirImpression("ZOKANNUEL.CLA.LISTE", nullptr));
  EXPECT_TRUE(fenetres.Boites.empty());
}

// With Test true the call only says whether a print could be asked for. The printer is no part of
// that answer, so the first row is true without one, while the last row, a real print, is false.
// The rows between lack a display, a definition or the permission.
TEST_F(DefinitionImpression, LAffichageCourantSImprimeParSaCleEtLeTestNOuvreRien) {
  const struct {
    const char* Nom;
    std::string Courant;
    bool Imprimante, Consultation, Test, Reponse;
  } cas[] = {
      {"test sans imprimante", "ZOKANNUEL.PROF.LISTE", false, false, true, true},
      {"test sans affichage", "", true, false, true, false},
      {"test d'un affichage sans définition", "ZOKANNUEL.SALLE.LISTE", true, false, true, false},
      {"test en consultation sans permission", "ZOKANNUEL.PROF.LISTE", true, true, true, false},
      {"impression", "ZOKANNUEL.PROF.LISTE", true, false, false, true},
      {"impression sans imprimante", "ZOKANNUEL.PROF.LISTE", false, false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    fenetres = {};
    fenetres.Imprimante = c.Imprimante;
    application.Courant = c.Courant;
    application.Consultation = c.Consultation;
    application.DroitsBase.AutoriserImpression = 0;
    EXPECT_EQ(registre->ImprimerAffichageCourant(c.Test), c.Reponse);
    if (c.Test) {
      // The test form stays silent even when it answers false. The real print is left out of this
      // check, since a missing printer may show its message.
      EXPECT_TRUE(fenetres.Boites.empty());
    }
    // An opening needs both a real print and a true answer. The first row answers true with Test
    // set, so it expects none; "impression" expects one.
    EXPECT_EQ(fenetres.Ouvertures.size(), !c.Test && c.Reponse ? 1u : 0u);
  }
  // The first definition of the key opens.
  fenetres = {};
  application.Courant = "ZOKANNUEL.PROF.LISTE";
  EXPECT_TRUE(registre->ImprimerAffichageCourant(false));
  ASSERT_EQ(fenetres.Ouvertures.size(), 1u);
  EXPECT_EQ(fenetres.Ouvertures[0].Classe, "TFicheImpressionEmploi");
}

TEST_F(DefinitionImpression, LaPublicationEtLImpressionParCheminSuiventLeursConditions) {
  application.Courant = "ZOKANNUEL.PROF.LISTE";
  EXPECT_TRUE(registre->PublierAffichageCourant());
  ASSERT_EQ(fenetres.Ouvertures.size(), 1u);
  // The print and the publication of this display use the same window class, so the option set is
  // what tells which definition was opened.
  EXPECT_EQ(fenetres.Ouvertures[0].Proprietes, registre->ProprietesParNom("ZOKProfesseurHTML"));
  application.Courant = "ZOKANNUEL.CLA.LISTE";  // no publication declared
  // "ZOKANNUEL.CLA.LISTE" can be printed, but no definition has "PUBLIHTML" in front of that path.
  EXPECT_FALSE(registre->PublierAffichageCourant());
  // Web pages need no printer; the print of the same display does.
  fenetres = {};
  fenetres.Imprimante = false;
  application.Courant = "ZOKANNUEL.PROF.LISTE";
  EXPECT_TRUE(registre->PublierAffichageCourant());
  EXPECT_EQ(fenetres.Ouvertures.size(), 1u);
  EXPECT_TRUE(fenetres.Boites.empty());
  EXPECT_FALSE(registre->ImprimerAffichageCourant(false));
  // Still the single opening made by the publication: the refused print added none.
  EXPECT_EQ(fenetres.Ouvertures.size(), 1u);
  // By path: the printer is asked first, even in consultation without permission.
  fenetres = {};
  fenetres.Imprimante = false;
  application.Consultation = true;
  application.DroitsBase.AutoriserImpression = 0;
  const std::vector<std::string> chemin = {"ZOKANNUEL", "CLA", "LISTE"};
  // Both the printer and the permission are missing. A refused permission is silent, so the one
  // box that follows shows that the printer was looked at first.
  EXPECT_FALSE(registre->ImprimerParChemin(chemin, nullptr));
  ASSERT_EQ(fenetres.Boites.size(), 1u);
  fenetres = {};
  // The reset gave the printer back while the permission is still refused, so the refusal now
  // comes without a box.
  EXPECT_FALSE(registre->ImprimerParChemin(chemin, nullptr));
  EXPECT_TRUE(fenetres.Boites.empty());
  EXPECT_TRUE(fenetres.Ouvertures.empty());
}

// The names of the sets an image holds under "PropsImpression", in the bag's order.
std::vector<std::string> impressionNomsSauves(const std::vector<std::uint8_t>& octets) {
  // The image is read into a bag of its own, without a registry, so the names are those written
  // and not those some registry declares. The checks inside do not stop the test, as a stopping
  // assertion cannot be used in a function that returns a value.
  auto sac = CreerPossede<TProprietes>();
  platform::TFluxMemoire flux(octets);
  EXPECT_EQ(TSauvegardeurTLV::LireTLV(*sac, flux), 0);
  TypeValeurProp v;
  EXPECT_TRUE(sac->Trouver("PropsImpression", v));
  std::vector<std::string> noms;
  for (int i = 0; i < v.Proprietes()->Nombre(); ++i) {
    std::string nom;
    (void)v.Proprietes()->LireParIndex(i, nom);
    noms.push_back(nom);
  }
  return noms;
}

TEST_F(DefinitionImpression, LesOptionsSontSauveesUneFoisParNomEtRelues) {
  // Three of the five names get a set here. The two never asked for have none and are absent from
  // the image, while "ZOKAutre" is written although empty. The names come out in alphabetical
  // order, not in order of declaration.
  registre->ProprietesParNom("ZOKProfesseur")->Modifier("Page.Paysage", ValeurPropBooleen(1));
  registre->ProprietesParNom("ZOKClasse")->Modifier("Colonnes", ValeurPropEntier(4));
  (void)registre->ProprietesParNom("ZOKAutre");  // made, empty
  platform::TFluxMemoire flux;
  ASSERT_TRUE(registre->SauvegarderProprietes(flux));
  EXPECT_EQ(impressionNomsSauves(flux.Octets()),
            (std::vector<std::string>{"PropsImpressionCommunes", "ZOKAutre", "ZOKClasse", "ZOKProfesseur"}));

  // Read into a registry that declares one more name and lacks none: each name takes its set.
  auto relu = CreerPossede<TDefinitionImpression>();
  relu->DeclarerProprietes("ZOKClasse");
  relu->DeclarerProprietes("ZOKProfesseur");
  relu->DeclarerProprietes("ZOKSalle");
  // A value that the image knows nothing of. Loading must drop it, not merge it with what is read.
  relu->ProprietesParNom("ZOKSalle")->Modifier("Ancienne", ValeurPropEntier(1));
  // A separate stream on a copy of the bytes, so reading does not depend on where the writing
  // stream stands.
  platform::TFluxMemoire lecture(flux.Octets());
  ASSERT_TRUE(relu->ChargerProprietes(lecture));
  EXPECT_TRUE(relu->ProprietesParNom("ZOKProfesseur")->LireBooleen("Page.Paysage", false));
  EXPECT_EQ(relu->ProprietesParNom("ZOKClasse")->LireEntier("Colonnes", 0), 4);
  // Index 2 is "ZOKSalle", the third name declared. The list is read directly because the next
  // line, by asking for the set, makes one.
  EXPECT_TRUE(relu->Proprietes()[2].Proprietes == nullptr);  // not in the image: nothing
  EXPECT_EQ(relu->ProprietesParNom("ZOKSalle")->Nombre(), 0);  // then a new empty set

  // A broken image: false, the sets as they were.
  std::vector<std::uint8_t> coupe(flux.Octets().begin(), flux.Octets().begin() + flux.Octets().size() / 2);
  platform::TFluxMemoire casse(coupe);
  EXPECT_FALSE(relu->ChargerProprietes(casse));
  EXPECT_EQ(relu->ProprietesParNom("ZOKClasse")->LireEntier("Colonnes", 0), 4);
  // An image without "PropsImpression" is read and changes nothing.
  auto autre = CreerPossede<TProprietes>();
  autre->Modifier("Autre", ValeurPropEntier(1));
  platform::TFluxMemoire sansImpression;
  TSauvegardeurTLV::EcrireTLV(autre.get(), sansImpression);
  // Writing leaves the stream after the image, so it goes back to the start before it is read.
  sansImpression.FixerPosition(0);
  EXPECT_TRUE(relu->ChargerProprietes(sansImpression));
  EXPECT_EQ(relu->ProprietesParNom("ZOKClasse")->LireEntier("Colonnes", 0), 4);
}

// Keeps its common option in a string of the test, which it does not own and which must live
// longer than the catalogue. The test can thus watch the value without reaching the catalogue
// object.
class TCatalogueImpressionEssai : public ICatalogueImpression {
 public:
  explicit TCatalogueImpressionEssai(std::string* commun) : Commun(commun) {}
  void Declarer(TDefinitionImpression& r) override {
    r.DeclarerImpression("TFicheImpressionIndisponibilite", {"ZOKANNUEL", "PROF", "INDISPO"}, "ProfesseurIndisponibilite");
  }
  void EcrireProprietesCommunes(TProprietes& sac) override { sac.Modifier("RepertoirePDF", ValeurPropChaine(*Commun)); }
  // The default "?" differs from both the empty string and the saved path, so a value missing from
  // the image would show in the test.
  void LireProprietesCommunes(const TProprietes& sac) override { *Commun = sac.LireChaine("RepertoirePDF", "?"); }
  std::string* Commun;
};

// Changes one thing, the class of the registry made on first use. The pointers to the application
// and the windows pass through the inherited constructors.
class TImpressionsProduitEssai : public TImpressionsApplication {
 public:
  using TImpressionsApplication::TImpressionsApplication;
  const TClasse& ClasseDefinitionImpression() const override { return TDefinitionImpressionClientZOK::ClasseStatique(); }
};

TEST_F(DefinitionImpression, LeRegistreDeLApplicationNaitAuPremierUsageParSaClasse) {
  {
    TImpressionsApplication impressions(&application, &fenetres);
    EXPECT_FALSE(impressions.Existe());
    application.Courant = "ZOKANNUEL.PROF.LISTE";
    // The key is a valid one for the fixture's registry, but this registry is another and declares
    // nothing, so the answer is false. The call has the side effect of making it.
    EXPECT_FALSE(impressions.ImprimerAffichageCourant(true));  // made now, declaring nothing
    EXPECT_TRUE(impressions.Existe());
    EXPECT_EQ(&impressions.DefinitionImpression().Classe(), &TDefinitionImpression::ClasseStatique());
    impressions.Terminer();
    EXPECT_FALSE(impressions.Existe());
  }
  // The product's registry declares the catalogue's definitions and keeps its common options.
  std::string commun = "/srv/pdf";
  // The factory is shared by the whole program. The previous one is kept to be put back at the
  // end, and the lambda refers to commun, which must exist whenever a catalogue is made.
  const TFabriqueCatalogueImpression avant =
      InstallerCatalogueImpression([&] { return std::make_unique<TCatalogueImpressionEssai>(&commun); });
  TImpressionsProduitEssai impressions(&application, &fenetres);
  impressions.Initialiser();
  TDefinitionImpression& produit = impressions.DefinitionImpression();
  EXPECT_NE(dynamic_cast<TDefinitionImpressionClientZOK*>(&produit), nullptr);
  EXPECT_EQ(produit.Application, &application);
  EXPECT_EQ(produit.Fenetres, &fenetres);
  // This key is declared by the catalogue alone, so a successful print shows that the registry
  // called Declarer.
  application.Courant = "ZOKANNUEL.PROF.INDISPO";
  EXPECT_TRUE(impressions.ImprimerAffichageCourant(false));
  ASSERT_EQ(fenetres.Ouvertures.size(), 1u);
  EXPECT_EQ(fenetres.Ouvertures[0].Classe, "TFicheImpressionIndisponibilite");
  platform::TFluxMemoire flux;
  ASSERT_TRUE(produit.SauvegarderProprietes(flux));
  // Emptied between saving and loading, so that "/srv/pdf" can come only from the image.
  commun.clear();
  flux.FixerPosition(0);
  ASSERT_TRUE(produit.ChargerProprietes(flux));
  EXPECT_EQ(commun, "/srv/pdf");
  (void)InstallerCatalogueImpression(avant);
}

// The catalogue of one program run: two definitions sharing the teachers' set, one of the classes'.
class TCatalogueOptionsEssai : public ICatalogueImpression {
 public:
  void Declarer(TDefinitionImpression& r) override {
    r.DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "PROF", "LISTE"}, "ZOKProfesseur");
    r.DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "PROF", "EDT"}, "ZOKProfesseur");
    r.DeclarerImpression("TFicheImpressionEmploi", {"ZOKANNUEL", "CLA", "LISTE"}, "ZOKClasse");
  }
  // No common options here, so the comparison of the two runs rests on the sets of the declared
  // names.
  void EcrireProprietesCommunes(TProprietes&) override {}
  void LireProprietesCommunes(const TProprietes&) override {}
};

// Each declared name with the image of its set ("-" when it has none).
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> impressionEnsembles(const TDefinitionImpression& r) {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> ensembles;
  // Walks the list and makes no set, so taking the snapshot does not change what it describes.
  // Bytes are compared instead of pointers because the second run has other objects.
  for (const auto& e : r.Proprietes())
    ensembles.emplace_back(e.Nom, e.Proprietes ? ImageSac(*e.Proprietes) : std::vector<std::uint8_t>{'-'});
  return ensembles;
}

TEST_F(DefinitionImpression, LesOptionsSurviventALaFinDuProgrammeParLeBlocDesPreferences) {
  const TFabriqueCatalogueImpression avant =
      InstallerCatalogueImpression([] { return std::make_unique<TCatalogueOptionsEssai>(); });
  // Before any registry takes the block over: the record's own bytes of the block, and where
  // it starts (an older record ends there).
  TPreferencesUtilisateur defaut;
  ValeursParDefautPreferences(defaut);
  TVersionLogiciel version{};
  InitialiserVersion(version);
  const std::vector<std::uint8_t> sansBloc = OctetsPreferences(defaut, version);
  TPreferencesUtilisateur brut = defaut;
  brut.DefinitionsImpression = {1, 2, 3};
  const std::vector<std::uint8_t> avecOctets = OctetsPreferences(brut, version);
  // The two records differ only by the block of print definitions, so the first byte that differs
  // marks where it starts and no offset is written by hand. This form of mismatch does not check
  // the end of the second range, which must therefore be at least as long as the first up to that
  // byte.
  const auto debutBloc = std::mismatch(sansBloc.begin(), sansBloc.end(), avecOctets.begin()).first - sansBloc.begin();
  const std::vector<std::uint8_t> ancien(sansBloc.begin(), sansBloc.begin() + debutBloc);

  std::vector<std::uint8_t> enregistre;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> ensembles;
  {
    TImpressionsProduitEssai premier(&application, &fenetres);
    premier.Initialiser();
    TDefinitionImpression& r = premier.DefinitionImpression();
    r.ProprietesParNom("ZOKProfesseur")->Modifier("Page.Paysage", ValeurPropBooleen(1));
    r.ProprietesParNom("ZOKClasse")->Modifier("Colonnes", ValeurPropEntier(4));
    // Both the snapshot and the record are taken before Terminer, which frees the sets. The
    // variable defaut itself is unchanged: the block comes from the living registry.
    ensembles = impressionEnsembles(r);
    enregistre = OctetsPreferences(defaut, version);
    premier.Terminer();
  }
  // The block is given back with the registry: the record writes its own bytes again.
  EXPECT_EQ(OctetsPreferences(defaut, version), sansBloc);

  // The next run reads the same sets back.
  TImpressionsProduitEssai suivant(&application, &fenetres);
  // The registry must exist before the record is read, since reading the record is what fills its
  // sets.
  suivant.Initialiser();
  TDefinitionImpression& r = suivant.DefinitionImpression();
  TPreferencesUtilisateur lu;
  ASSERT_TRUE(LirePreferencesOctets(enregistre, lu));
  EXPECT_EQ(impressionEnsembles(r), ensembles);
  EXPECT_TRUE(r.ProprietesParNom("ZOKProfesseur")->LireBooleen("Page.Paysage", false));
  EXPECT_EQ(r.ProprietesParNom("ZOKClasse")->LireEntier("Colonnes", 0), 4);

  struct TCas {
    const char* Nom;
    std::vector<std::uint8_t> Octets;
    TContextePreferences Contexte;
    bool Lu;
  };
  TContextePreferences sansDefinitions;
  // The record is complete, but the context says there are no print definitions: it must be read
  // with success and its block left unused.
  sansDefinitions.DefinitionsImpressionExistent = false;
  std::vector<std::uint8_t> blocCasse = enregistre;
  // Inverting all eight bits gives a value sure to differ from the one written. The four bytes
  // before it are left alone, so the damage is inside the image.
  blocCasse[static_cast<std::size_t>(debutBloc) + 4] ^= 0xFF;  // the image's first byte
  const TCas cas[] = {
      {"older record without the block", ancien, {}, false},
      {"print definitions absent", enregistre, sansDefinitions, true},
      {"broken image", blocCasse, {}, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Fills the sets again before each row. Otherwise they would still be empty from the row
    // before, and finding them empty would prove nothing.
    ASSERT_TRUE(LirePreferencesOctets(enregistre, lu));
    ASSERT_EQ(impressionEnsembles(r), ensembles);
    // Only the shortened record is a failure. A broken image loses the print options but not the
    // other preferences, so the reading still succeeds.
    EXPECT_EQ(LirePreferencesOctets(c.Octets, lu, c.Contexte), c.Lu);
    // A name left without a set gets a new empty one here, so the check accepts a set that was
    // emptied as well as one that was freed.
    for (const auto& e : r.Proprietes()) EXPECT_EQ(r.ProprietesParNom(e.Nom)->Nombre(), 0) << e.Nom;
  }
  suivant.Terminer();
  (void)InstallerCatalogueImpression(avant);
}

// An option set to 0 must be told from one never set: "dev.GestionQuotidienne" starts at 1 and has
// to become inactive. Any value other than zero is active, as 7 shows, and an unknown name starts
// at 0 but can be given a value like the others.
TEST(OptionsDebugApplication, ChaqueOptionADeSonDefautASaValeur) {
  TOptionsDebugApplication options;
  struct TCas {
    std::string_view Nom;
    int Defaut;
  };
  for (const TCas& c : {TCas{"dev.GestionQuotidienne", 1}, TCas{"dev.infosdynamiques", 1}, TCas{"impression.infos_fiche", 0},
                        TCas{"dev.FicheCoursSurListeAbsence", 1}, TCas{"inconnue", 0}}) {
    SCOPED_TRACE(std::string(c.Nom));
    EXPECT_EQ(options.Valeur(c.Nom), c.Defaut);
    options.Definir(c.Nom, 7);
    EXPECT_EQ(options.Valeur(c.Nom), 7);
    EXPECT_TRUE(options.Active(c.Nom));
    options.Definir(c.Nom, 0);
    EXPECT_FALSE(options.Active(c.Nom));
  }
}

}  // namespace
}  // namespace brevanor::test
