// The identity dialogs' rules on a school built by the product's orders: the people and their
// counts, the refusal, the sheets' options that never keep a saved title, the guardian dialog's
// two modes with their own saved options, and the guardians' list.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/people/Responsables.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/lists/FicheRenseignementImp.h"
#include "print/lists/FichesIdentiteImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/models/ListeResponsables.h"

namespace brevanor::test {
namespace {

// The columns are registered under this mode in SetUp and the list is created with it in Rapport;
// the two must agree for the list to find its columns.
constexpr std::uint8_t modeFi = 4;

class TSourcesFi : public ISourcesRessourcesImp {
 public:
  // Choice 2 gives all of Tous and the other choices at most its first entry; the min keeps an
  // empty Tous from being indexed. Kinds other than teachers get an empty list.
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override {
    std::vector<TEntreeRessourceImp> r;
    if (genre == ChoixListeImpProfesseurs)
      for (std::size_t i = 0; i < (choix == 2 ? Tous.size() : std::min<std::size_t>(1, Tous.size())); ++i)
        r.push_back({Tous[i], GenreImpProfesseur, 0});
    return r;
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
  std::vector<std::uint32_t> Tous;
};

class FichesIdentiteImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    // The process number and the test's name make the folder distinct, so tests run in parallel do
    // not open the same base file.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-fiches-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "fiches.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 1, 3, 1, 1), Ecole))
        << Ecole.Erreur;
    std::int32_t ordre = 0;
    // The guardian columns take the ranks 1, 2, 3 and so on in the order of
    // ColonnesListeResponsables, before a test picks its own with Choisir.
    for (const char* id : ColonnesListeResponsables) (void)Colonnes.Ajouter(modeFi, ListeImpResponsables, id, Vue, ++ordre);
    panneau = std::make_unique<TPanneauReglagesImpression>();
  }
  // A new report over a guardians' list (or over sheets).
  void Rapport(bool fiches) {
    // Only the list branch sets this pointer again, so after Rapport(true) it is null and must not
    // be used.
    liste = nullptr;
    rapport = CreerPossede<TRapportOldListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    if (fiches)
      (void)Creer<TImprimableFicheRenseignement>(*rapport, Base, donnees);
    else
      liste = Creer<TImprimableListeResponsable>(*rapport, Base, Organisateur, Colonnes.Catalogue(), modeFi);
    rapport->AssocierImprimanteListe(*panneau);
  }
  // Creates a guardian who accepts SMS and returns the record number. The number comes from the
  // table's cursor, so it is read straight after the creation, before another call can move it.
  std::uint32_t Responsable(const std::string& nom) {
    TypeResponsable g;
    TAccesResponsables::InitialiserArticle(Base, g);
    EcrireTexteCourt(&g.Nom, 20, nom);
    EcrireTexteCourt(&g.TelephonePortable, 20, "0611223344");
    g.AvecSMS = 1;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsableSurModele(Base, g, &r));
    Liberer(r);
    return TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur());
  }
  std::vector<std::string> Textes(std::size_t page) const {
    std::vector<std::string> t;
    for (const auto& x : Services.Pages.at(page).Libres) t.push_back(x.Chaine);
    return t;
  }
  // A null base is enough here: the sheets made by Rapport(true) only carry options through the
  // bag and are not printed.
  TDonneesFicheRenseignementBase donnees{nullptr};
  TImprimableListeResponsable* liste = nullptr;
};

TEST_F(FichesIdentiteImp, PeopleCountsAndTheRefusalWhenNobodyWouldPrint) {
  TSourcesFi sources;
  TPersonnesFicheIdentite personnes(DeclarationFicheIdentiteProfesseur, sources);
  // Tous is still empty, so no choice has anybody and the refusal text comes back; once the three
  // teachers are set the text is empty.
  EXPECT_EQ(personnes.TexteRefus(), TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  sources.Tous = Ecole.Professeurs;
  EXPECT_EQ(personnes.TexteRefus(), "");
  // One count per choice: with three teachers, choices 0 and 1 give min(1, 3) = 1 and choice 2
  // gives 3.
  EXPECT_EQ(personnes.Comptes(), (std::array<std::int32_t, 3>{1, 1, 3}));
  EXPECT_EQ(personnes.Personnes(2).Nombre(), 3);
  EXPECT_EQ(personnes.Personnes(2).GetGenre(0), GenreImpProfesseur);
  EXPECT_EQ(personnes.Personnes(3).Nombre(), 0);  // a choice out of its range gives nobody
  EXPECT_EQ(personnes.Personnes(-1).Nombre(), 0);

  // The print's sort settings for the gathering only, put back also when it fails.
  std::vector<std::string> etapes;
  const auto appliquer = [&] { etapes.push_back("impression"); };
  const auto restaurer = [&] { etapes.push_back("affichage"); };
  EXPECT_EQ(personnes.PersonnesTriImpression(2, appliquer, restaurer).Nombre(), 3);
  EXPECT_EQ(etapes, (std::vector<std::string>{"impression", "affichage"}));
  etapes.clear();
  // The failure comes from the first callback itself, after it has noted its step. The restoring
  // callback must still run before the exception leaves, hence both steps in the list.
  EXPECT_THROW((void)personnes.PersonnesTriImpression(
                   2, [&] { etapes.push_back("impression"); throw std::runtime_error("tri"); }, restaurer),
               std::runtime_error);
  EXPECT_EQ(etapes, (std::vector<std::string>{"impression", "affichage"}));
}

TEST_F(FichesIdentiteImp, EachGuardianModeKeepsItsOwnOptionsAndASavedTitleNeverPrintsOnSheets) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TModesFicheResponsable modes;
  modes.LireMode(*sac);
  // The default of -1 tells a missing entry from a stored 0, so this proves that LireMode wrote
  // the mode into the empty bag.
  EXPECT_EQ(sac->LireEntier("ChoixImp", -1), 0);  // written at once
  EXPECT_TRUE(sac->Existe("Liste"));
  EXPECT_TRUE(sac->Existe("Fiche"));

  Rapport(false);
  modes.LireOptionsMode(*sac, *rapport);
  EXPECT_EQ(rapport->GetOptionsListe().Titre, TraduireOuCle("FicImpResponsableFicheIdent_RS_ListeResponsable"));
  // Size 14 marks the list's options and size 7, further down, the sheets'; a mix-up between the
  // two nodes would show as the wrong size.
  rapport->GetOptionsListe().Police.TailleSouhaitee = 14;
  modes.EnregistrerMode(*sac, *rapport);

  // ChoixImp selects the node that the next save and read use, so it is changed before either
  // call.
  modes.ChoixImp = TModesFicheResponsable::ModeFiche;
  Rapport(true);
  rapport->GetOptionsListe().AvecTitre = true;
  rapport->GetOptionsListe().Titre = "Titre enregistré";
  rapport->GetOptionsListe().Police.TailleSouhaitee = 7;
  modes.EnregistrerMode(*sac, *rapport);
  // A fresh report, so that the values checked next come from the bag and not from the report just
  // saved. The size 7 survives the trip while the title and its flag do not.
  Rapport(true);
  modes.LireOptionsMode(*sac, *rapport);
  EXPECT_FALSE(rapport->GetOptionsListe().AvecTitre);
  EXPECT_EQ(rapport->GetOptionsListe().Titre, "");
  EXPECT_EQ(rapport->GetOptionsListe().Police.TailleSouhaitee, 7);
  EXPECT_EQ(rapport->Options().TitreRapport, TraduireOuCle("FicImpResponsableFicheIdentTitreFenetre"));

  modes.ChoixImp = TModesFicheResponsable::ModeListe;
  Rapport(false);
  modes.LireOptionsMode(*sac, *rapport);
  // Still 14 although 7 was saved in between under the sheet mode.
  EXPECT_EQ(rapport->GetOptionsListe().Police.TailleSouhaitee, 14);

  // A stored mode out of its range reads as the list.
  sac->Modifier("ChoixImp", ValeurPropEntier(7));
  modes.LireMode(*sac);
  EXPECT_EQ(modes.ChoixImp, TModesFicheResponsable::ModeListe);
  // A damaged bag (a mode or a node of another kind) reads as the list with empty nodes.
  sac->Modifier("ChoixImp", ValeurPropChaine("fiche"));
  sac->Modifier("Fiche", ValeurPropEntier(3));
  modes.LireMode(*sac);
  EXPECT_EQ(modes.ChoixImp, TModesFicheResponsable::ModeListe);
  // Reading also repairs the bag: the text "fiche" has become 0, and the number 3 under "Fiche" a
  // node of properties again.
  EXPECT_EQ(sac->LireEntier("ChoixImp", -1), 0);
  EXPECT_EQ(sac->Lire("Fiche").Genre(), tvProprietes);
}

TEST_F(FichesIdentiteImp, ADeletedGuardianLeavesNoLineAndColumnsStopAtThePageWidth) {
  const std::uint32_t a = Responsable("ARNAUD"), b = Responsable("BLANC");
  Rapport(false);
  // Notes each image name asked for and hands back the same picture, so the ticks can be counted
  // by name.
  liste->Image = [this](std::string_view nom) -> const IImageImp* {
    Images.emplace_back(nom);
    return &Image;
  };
  rapport->GetOptionsListe().AvecTitre = false;
  // The widths add up to 500, 900 and 1100, then 51100 with the e-mail column. The columns end at
  // the first one that passes the edge, so the town is dropped too, however narrow it is.
  Choisir({{"ColResponsableNom", 500}, {"ColResponsableTelPortable", 400}, {"ColResponsableAvecSMS", 200},
           {"ColResponsableEmail", 50000}, {"ColResponsableVille", 300}});
  TTableRessourcesImp t;
  t.Ajouter(a, GenreImpResponsable);
  t.Ajouter(9999, GenreImpResponsable);  // deleted since the gathering
  t.Ajouter(b, GenreImpResponsable);
  // The list holds a pointer to t, which must therefore outlive the run.
  liste->Ressources = &t;
  ASSERT_TRUE(rapport->Lancer(false));
  ASSERT_EQ(Services.Pages.size(), 1u);
  const auto x = Textes(0);
  // The header row (the columns inside the printed zone: the too wide one and the town after
  // it are not printed), then one row per guardian that still exists.
  EXPECT_EQ(x, (std::vector<std::string>{"Long ColResponsableNom", "Long ColResponsableTelPortable",
                                         "Long ColResponsableAvecSMS", "ARNAUD", "0611223344", "BLANC",
                                         "0611223344"}));
  // One tick for each of the two guardians, both created with AvecSMS at 1; the deleted one draws
  // no image either.
  EXPECT_EQ(Images, (std::vector<std::string>{"CocheVerte", "CocheVerte"}));
}

TEST_F(FichesIdentiteImp, GuardiansGatherInTheDisplaySortAndTheListInThePrintSortForTheGatheringOnly) {
  // Like Responsable but with first names, chosen so that sorting on names and sorting on first
  // names give different orders.
  const auto avecPrenom = [this](const std::string& nom, const std::string& prenom) {
    TypeResponsable g;
    TAccesResponsables::InitialiserArticle(Base, g);
    EcrireTexteCourt(&g.Nom, 20, nom);
    EcrireTexteCourt(&g.Prenoms, 25, prenom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsableSurModele(Base, g, &r));
    Liberer(r);
    return TypeQo::ArticleCourant(TAccesResponsables::Table(Base)->Curseur());
  };
  const std::uint32_t martin = avecPrenom("MARTIN", "Anne"), blanc = avecPrenom("BLANC", "Zoé"),
                      durand = avecPrenom("DURAND", "Marc");
  TGenreListeResponsables genre(Base);
  // The same object goes to the source and to ResponsablesTriImpression, so the checks on it
  // afterwards tell whether the display's sort was put back.
  TEtatTriResponsables tri;  // the display's: name, then first names
  TSourcesResponsablesImp sources(genre, tri);
  TPersonnesFicheIdentite personnes(DeclarationFicheIdentiteResponsable, sources);
  // Nobody is current or selected in this setup, so only the third choice counts the three
  // guardians.
  EXPECT_EQ(personnes.Comptes(), (std::array<std::int32_t, 3>{0, 0, 3}));
  const auto numeros = [](const TTableRessourcesImp& t) {
    std::vector<std::uint32_t> v;
    for (std::int32_t i = 0; i < t.Nombre(); ++i) {
      EXPECT_EQ(t.GetGenre(i), GenreImpResponsable);
      v.push_back(t.GetNumero(i));
    }
    return v;
  };
  // The guardians were created as MARTIN, BLANC, DURAND, so this order can only come from the sort
  // on names.
  EXPECT_EQ(numeros(personnes.Personnes(2)), (std::vector<std::uint32_t>{blanc, durand, martin}));
  // The print sorts on the first names: for the gathering only; an unset level keeps the display's.
  Colonnes.SetColonneTriImpression(ListeImpResponsables, 1, ColonneResponsablePrenom);
  // On first names the order is Anne, Marc, Zoé, that is MARTIN, DURAND, BLANC.
  EXPECT_EQ(numeros(ResponsablesTriImpression(personnes, 2, tri, Colonnes)),
            (std::vector<std::uint32_t>{martin, durand, blanc}));
  EXPECT_EQ(tri.ColonneTri1, ColonneResponsableNom);
  EXPECT_EQ(tri.ColonneTri2, ColonneResponsablePrenom);
  // Gathering again without the print's sort gives the order by name, so nothing of the print's
  // order stays behind.
  EXPECT_EQ(numeros(personnes.Personnes(2)), (std::vector<std::uint32_t>{blanc, durand, martin}));
  // Other kinds get nobody from the guardians' source.
  EXPECT_TRUE(sources.Liste(ChoixListeImpProfesseurs, 2).empty());
}

}  // namespace
}  // namespace brevanor::test
