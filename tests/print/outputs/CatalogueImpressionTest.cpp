// The program's print catalogue in the product's registry: its keys by group, the definitions
// that share a window and its options, keys found whatever their letter case and blanks, the
// print that keeps no options, and the common options saved with the sets and reset with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/application/DefinitionImpression.h"
#include "platform/Flux.h"
#include "print/outputs/CatalogueImpression.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor::test {
namespace {

// Handed to the catalogue's factory, then expected both at the start and after the options are
// emptied.
constexpr const char* dossierDefaut = "/srv/brevanor/PDF";

// Stands in for the real windows: an opening is recorded and reported as successful, a printer is
// said to be present, and a confirmation is answered with no.
class TFenetresCatalogue : public IFenetresImpression {
 public:
  struct TOuverture {
    std::string Classe;
    // Borrowed from the registry and compared by address, which shows whether two prints share one
    // set. It is null for a print that keeps no options.
    TProprietes* Proprietes;
  };
  std::vector<TOuverture> Ouvertures;
  bool ImprimanteInstallee() override { return true; }
  void AfficherInformation(const std::string&, const std::string&) override {}
  bool Confirmer(const std::string&, const std::string&) override { return false; }
  bool OuvrirFiche(TDefFormImpression& d, TProprietes* p, const std::function<void()>& apresCreation) override {
    // The registry's callback runs before the opening is recorded, and is called without a test,
    // so it must not be empty: an empty std::function would throw.
    apresCreation();
    Ouvertures.push_back({d.ClasseFiche, p});
    return true;
  }
};

class CatalogueImpression : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factory must be in place before Declarer, from which the registry gets its catalogue.
    // The former factory is kept so that TearDown can put it back for the tests that follow in the
    // same process.
    avant = InstallerCatalogueImpression([] { return std::make_unique<TCatalogueImpression>(dossierDefaut); });
    registre = CreerPossede<TDefinitionImpressionClientZOK>();
    // The registry keeps a raw pointer to the fixture's fake. fenetres is declared before
    // registre, so it is destroyed after it.
    registre->Fenetres = &fenetres;
    (void)registre->Declarer();
    catalogue = CatalogueDuRegistre(*registre);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use catalogue
    // without testing it.
    ASSERT_NE(catalogue, nullptr);
  }
  void TearDown() override { (void)InstallerCatalogueImpression(avant); }

  // The names of the option sets of the saved image's "PropsImpression" node.
  std::set<std::string> NomsSauves() {
    // Saves to memory and reads the image back as a plain property bag, so the names come from
    // what was written and not from the registry's state.
    platform::TFluxMemoire flux;
    EXPECT_TRUE(registre->SauvegarderProprietes(flux));
    // Writing leaves the position at the end; without going back to 0 the reader would find
    // nothing.
    flux.FixerPosition(0);
    auto sac = CreerPossede<TProprietes>();
    (void)TSauvegardeurTLV::LireTLV(*sac, flux);
    TypeValeurProp v;
    std::set<std::string> noms;
    // An image without the node, or with another kind of value under that name, gives an empty set
    // rather than a failure.
    if (!sac->Trouver("PropsImpression", v) || v.Genre() != tvProprietes) return noms;
    // The node is probed with the names the registry knows, so a name foreign to it would go
    // unseen. That is why "AucunePropriete", which is not one of the registry's sets, is probed
    // separately below.
    for (const auto& e : registre->Proprietes())
      if (TypeValeurProp n; v.Proprietes()->Trouver(e.Nom, n)) noms.insert(e.Nom);
    if (TypeValeurProp n; v.Proprietes()->Trouver("AucunePropriete", n)) noms.insert("AucunePropriete");
    return noms;
  }

  TFabriqueCatalogueImpression avant;
  TFenetresCatalogue fenetres;
  TPossede<TDefinitionImpressionClientZOK> registre;
  // Owned by the registry; valid as long as registre is.
  TCatalogueImpression* catalogue = nullptr;
};

std::string EnMinuscules(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for accented bytes.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST_F(CatalogueImpression, CentTrenteCinqClesDistinctesDansLesNeufGroupes) {
  const auto& definitions = registre->Definitions();
  // The total agrees with the group table below: 13 + 45 + 33 + 14 + 11 + 2 + 3 + 11 + 3 = 135.
  ASSERT_EQ(definitions.size(), 135u);
  std::vector<std::pair<std::string, int>> groupes;  // in declaration order
  std::set<std::string> cles;
  std::map<std::string, int> parNom;
  for (const auto& e : definitions) {
    const TDefFormImpression& d = *e.Definition;
    ASSERT_FALSE(d.Chemin.empty());
    // A new entry starts whenever the first path part differs from the previous definition's. A
    // group declared in two separate runs would thus appear twice and fail the comparison, so the
    // order of declaration is checked along with the counts.
    if (groupes.empty() || groupes.back().first != d.Chemin[0]) groupes.emplace_back(d.Chemin[0], 0);
    ++groupes.back().second;
    // Published prints carry one more part in front, as in PUBLIHTML.ZOKANNUEL.CLA.ZOK against
    // ZOKANNUEL.CLA.ZOK.
    EXPECT_EQ(d.Chemin.size(), d.Chemin[0] == "PUBLIHTML" ? 4u : 3u) << e.Cle;
    EXPECT_FALSE(d.ClasseFiche.empty()) << e.Cle;
    // Compared in lower case because the lookup ignores case: two keys differing only by their
    // letters would be the same key for it.
    EXPECT_TRUE(cles.insert(EnMinuscules(e.Cle)).second) << "repeated key " << e.Cle;
    ++parNom[d.CleProprietes];
  }
  const std::vector<std::pair<std::string, int>> attendus = {
      {"PRER", 13}, {"ZOKANNUEL", 45}, {"QUOTI", 33}, {"RENC", 14},      {"CONS", 11},
      {"COUR", 2},  {"IMPSP", 3},      {"PUBLIHTML", 11}, {"IMPEXTERNE", 3}};
  EXPECT_EQ(groupes, attendus);
  // The shared option sets.
  const std::map<std::string, int> partages = {
      {"BilanZOK", 3},         {"ListeRencontreParentsProfesseur", 3}, {"ListeMatiere", 2},
      {"PreparationAlignement", 2}, {"Eleves", 2},                      {"InfosEleveIdent", 2},
      {"GrilleRencontreParentsEleves", 2}, {"AbsencesProfesseursListe", 2}, {"AbsencesClassesListe", 2}};
  // A name absent from the definitions reads as 0 here and fails against its expected count.
  for (const auto& [nom, nombre] : partages) EXPECT_EQ(parNom[nom], nombre) << nom;
  // Every name once among the sets, its trailing blank kept, "AucunePropriete" never.
  std::set<std::string> noms;
  for (const auto& e : registre->Proprietes()) EXPECT_TRUE(noms.insert(e.Nom).second) << e.Nom;
  // One less, because "AucunePropriete" is counted among the definitions' names but has no set of
  // its own.
  EXPECT_EQ(noms.size(), parNom.size() - 1);
  EXPECT_FALSE(noms.contains("AucunePropriete"));
  // The blank at the end is part of the name. Trimming it would give another name, under which
  // options already saved would not be found.
  for (const char* nom : {"ZOKEleve ", "ZOKParSemaineEleve ", "ZOKEleveHTML ", "ZOKParSemaineEleveHTML "})
    EXPECT_TRUE(noms.contains(nom)) << '"' << nom << '"';
  EXPECT_FALSE(noms.contains("ZOKEleve"));
}

TEST_F(CatalogueImpression, LesDeuxAbsencesDesProfesseursOuvrentUneFenetreEtPartagentSesOptions) {
  // Two different definitions reached in two ways: a key in lower case, then a path whose parts
  // carry blanks and a tab.
  ASSERT_TRUE(registre->OuvrirImpression("quoti.prof.grille", nullptr));
  ASSERT_TRUE(registre->ImprimerParChemin({" QUOTI ", "PROF\t", " LISTE"}, nullptr));
  ASSERT_EQ(fenetres.Ouvertures.size(), 2u);
  EXPECT_EQ(fenetres.Ouvertures[0].Classe, "TFicheImpListeAbsences");
  EXPECT_EQ(fenetres.Ouvertures[1].Classe, "TFicheImpListeAbsences");
  ASSERT_NE(fenetres.Ouvertures[0].Proprietes, nullptr);
  EXPECT_EQ(fenetres.Ouvertures[0].Proprietes, fenetres.Ouvertures[1].Proprietes);
  // Written through the pointer the first window received and read back by name, which shows that
  // the window works on the registry's set itself.
  fenetres.Ouvertures[0].Proprietes->Modifier("AvecDetails", ValeurPropBooleen(1));
  EXPECT_TRUE(registre->ProprietesParNom("AbsencesProfesseursListe")->LireBooleen("AvecDetails", false));
  // The classes' absences keep their own options.
  ASSERT_TRUE(registre->OuvrirImpression("QUOTI.CLA.GRILLE", nullptr));
  EXPECT_NE(fenetres.Ouvertures[2].Proprietes, fenetres.Ouvertures[0].Proprietes);
}

TEST_F(CatalogueImpression, LeCoursSansOptionsNAniSacNiNoeudEtLaPublicationSeDitEnMajuscules) {
  // The first print is opened although it keeps no options; the second gives the save something to
  // hold, so the absence of a node for the first is a real result.
  ASSERT_TRUE(registre->OuvrirImpression("ZOKANNUEL.COURS.ZOK", nullptr));
  ASSERT_TRUE(registre->OuvrirImpression("ZOKANNUEL.CLA.ZOK", nullptr));
  ASSERT_EQ(fenetres.Ouvertures.size(), 2u);
  EXPECT_EQ(fenetres.Ouvertures[0].Classe, "TFicheImpressionEmploi");
  EXPECT_EQ(fenetres.Ouvertures[0].Proprietes, nullptr);
  EXPECT_NE(fenetres.Ouvertures[1].Proprietes, nullptr);
  // Only the set of the opened class print is saved: neither "AucunePropriete" nor the sets that
  // were not touched get a node.
  EXPECT_EQ(NomsSauves(), std::set<std::string>{"ZOKClasse"});
  // A key in other letters finds the publication; its code is "PUBLIHTML", not another spelling.
  TDefFormImpression* d = registre->TrouverDefinition("publihtml.zokannuel.cla.zok");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->CleProprietes, "ZOKClasseHTML");
  EXPECT_TRUE(d->ContientPartie("PUBLIHTML"));
  // Finding a key ignores case, but testing a part of its path does not.
  EXPECT_FALSE(d->ContientPartie("publihtml"));
  EXPECT_FALSE(registre->TrouverDefinition("ZOKANNUEL.CLA.ZOK")->ContientPartie("PUBLIHTML"));
}

TEST_F(CatalogueImpression, LesOptionsCommunesSontSauveesAvecLesSacsEtRemisesAuDefautAvecEux) {
  // Held by reference through the emptying and the loading below, which must therefore change this
  // object in place and not replace it.
  TOptionsImpressionCommun& communes = catalogue->Communes();
  EXPECT_EQ(communes.RepertoirePDF, dossierDefaut);
  communes.RepertoirePDF = "/home/secretariat/Impressions";
  ASSERT_TRUE(communes.DestinatairesAutres->Ajouter("Vie scolaire", "vie.scolaire@college.fr"));
  communes.PublipostageAvecEtiquettes = true;
  // No window was opened before this line, so asking for the set by name has to be enough to
  // create it.
  registre->ProprietesParNom("ZOKProfesseur")->Modifier("Page.Paysage", ValeurPropBooleen(1));
  platform::TFluxMemoire image;
  // The image is taken while the changed values are present; the emptying that follows then proves
  // that the final values come from the image.
  ASSERT_TRUE(registre->SauvegarderProprietes(image));

  registre->ViderProprietes();
  // The names stay declared after the emptying; only their sets are gone.
  for (const auto& e : registre->Proprietes()) EXPECT_EQ(e.Proprietes, nullptr) << e.Nom;
  EXPECT_EQ(&catalogue->Communes(), &communes);  // the dialogs' pointer stays good
  EXPECT_EQ(communes.RepertoirePDF, dossierDefaut);
  EXPECT_EQ(communes.DestinatairesAutres->Nombre(), 0);
  EXPECT_FALSE(communes.PublipostageAvecEtiquettes);

  image.FixerPosition(0);
  ASSERT_TRUE(registre->ChargerProprietes(image));
  EXPECT_EQ(communes.RepertoirePDF, "/home/secretariat/Impressions");
  // The recipient is looked up by address and gives back its name, so both halves of the pair must
  // have been saved.
  EXPECT_EQ(communes.DestinatairesAutres->NomDeEmail("vie.scolaire@college.fr"), "Vie scolaire");
  EXPECT_TRUE(communes.PublipostageAvecEtiquettes);
  EXPECT_TRUE(registre->ProprietesParNom("ZOKProfesseur")->LireBooleen("Page.Paysage", false));
}

}  // namespace
}  // namespace brevanor::test
