// The meeting plannings of teachers and guardians, printed on recorded pages at 254 dpi (1 cm is
// 100 pixels) for a school built by the product's orders and invented families: empty plannings
// kept or dropped, the hour columns of a session and the minute rows of its meetings, the pages
// of a long session, a continued planning's heading, the address in a window envelope, the
// documents named after each resource, and the wish colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "kernel/Traduire.h"
#include "print/framework/OutilsImprimableListe.h"
#include "print/lists/meetings/GrilleRencontreImp.h"
#include "print/lists/OutilsRencontresImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class GrilleRencontreImp : public essai::RapportListeEssai {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-grille-rencontre-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "rencontres.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 2, 3, 2, 1), Ecole))
        << Ecole.Erreur;
    r.base = Base;
    Familles.Base = Base;
    r.Classes = {Ecole.Classes[0], Ecole.Classes[1]};
    cible->ZoneEssai = {2100, 2970};  // an A4 page in portrait
    rapport->Options().Orientation = 0;
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }

  TRencontreImp Rencontre(std::uint32_t professeur, std::uint32_t eleve, std::vector<std::uint32_t> responsables,
                          std::int32_t place, std::int32_t duree, std::uint8_t voeuProf = 1, std::uint8_t voeuEleve = 1) {
    TRencontreImp m;
    m.Numero = static_cast<std::uint32_t>(r.Rencontres.size()) + 1;
    m.Session = 1;
    m.Professeur = professeur;
    m.Eleve = eleve;
    m.Matiere = Ecole.Matieres[0];
    m.Place = place;
    m.Duree = duree;
    m.Etat = 1;
    m.VoeuProfesseur = voeuProf;
    m.VoeuEleve = voeuEleve;
    m.Responsables = std::move(responsables);
    r.Rencontres.push_back(m);
    return m;
  }
  template <class I>
  I& Imprimable(std::int32_t genre, const std::vector<std::uint32_t>& ressources) {
    auto* i = Creer<I>(*rapport, genre, static_cast<IRencontresImp&>(r));
    i->GetOptions().Session = 1;
    TTableRessourcesImp t;
    for (std::uint32_t n : ressources) t.Ajouter(n, genre == 2 ? GenreImpProfesseur : GenreImpResponsable);
    i->SetRessources(t);
    return *i;
  }
  // The texts of a page, in drawing order.
  std::vector<std::string> Textes(std::int32_t page) const {
    std::vector<std::string> t;
    for (const auto& o : rapport->GetPage(page)->Operations())
      if (o.Genre == TOperationImp::Texte) t.push_back(o.Chaine);
    return t;
  }
  const TOperationImp* Texte(std::int32_t page, std::string_view chaine) const {
    for (const auto& o : rapport->GetPage(page)->Operations())
      if (o.Genre == TOperationImp::Texte && o.Chaine == chaine) return &o;
    return nullptr;
  }
  bool Contient(std::int32_t page, std::string_view morceau) const {
    for (const std::string& t : Textes(page))
      if (t.find(morceau) != std::string::npos) return true;
    return false;
  }
  const TOperationImp* Fond(std::int32_t page, TColor couleur) const {
    for (const auto& o : rapport->GetPage(page)->Operations())
      if (o.Genre == TOperationImp::Remplir && o.Couleur == couleur) return &o;
    return nullptr;
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TRencontresEssai r;
  TFamillesEssai Familles;
};

TEST(CouleursVoeuxRencontre, ColourAndBlackAndWhiteOfEachWish) {
  const struct {
    std::uint8_t Voeu;
    TColor Couleur, NoirEtBlanc;
  } cas[] = {{0, 0xFFFFFF, 0xFFFFFF}, {1, 0x5DB9F7, clBtnFace}, {2, 0xAAEC7E, 0x808080}, {3, 0x5959F9, 0}, {4, clNone, clNone}};
  for (const auto& c : cas) {
    EXPECT_EQ(CouleurVoeuRencontre(c.Voeu, false), c.Couleur) << int(c.Voeu);
    EXPECT_EQ(CouleurVoeuRencontre(c.Voeu, true), c.NoirEtBlanc) << int(c.Voeu);
  }
  EXPECT_STREQ(ImageVoeuRencontre(2), "RencontrePrioritaire");
  EXPECT_EQ(ImageVoeuRencontre(4), nullptr);
}

TEST_F(GrilleRencontreImp, EmptyPlanningPrintedOnlyWhenAsked) {
  const std::uint32_t p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1];
  const std::uint32_t e = Familles.Eleve("MARTIN", "Léa", Ecole.Classes[0]);
  Rencontre(p2, e, {}, 9 * 60, 15);
  TRencontreImp nonPlacee = Rencontre(p1, e, {}, 1440, 15);
  r.Rencontres.back().Etat = 4;  // not placed: never in a planning
  auto& grille = Imprimable<TImprimableGrilleRencontre>(2, {p1, p2});
  ASSERT_TRUE(Preparer());
  // The teacher without placed meeting: one page, its frame, hour labels and legend.
  ASSERT_EQ(rapport->NombrePages(), 2);
  EXPECT_NE(Texte(1, "8h00"), nullptr);
  EXPECT_NE(Texte(1, "15 min"), nullptr);
  EXPECT_NE(Texte(1, TraduireOuCle("FicImpGrilleRencontreProfesseurLegende")), nullptr);
  EXPECT_EQ(Fond(1, CouleurVoeuRencontre(1, false)) != nullptr, true);  // the legend's swatch
  EXPECT_EQ(grille.RessourceDePage(1), p1);
  EXPECT_EQ(grille.RessourceDePage(2), p2);
  // Without empty plannings that teacher prints no page at all.
  grille.GetOptions().AvecPlanningVide = false;
  rapport->Terminer();
  ASSERT_TRUE(Preparer());
  ASSERT_EQ(rapport->NombrePages(), 1);
  EXPECT_EQ(grille.RessourceDePage(1), p2);
  (void)nonPlacee;
}

TEST_F(GrilleRencontreImp, HourColumnsFromTheWholeHourAndMinuteRows) {
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t e = Familles.Eleve("MARTIN", "Léa", Ecole.Classes[0]);
  // 90 minutes from 8:30: columns 8h00 and 9h00; a meeting at 8:30 from row 30 of the first.
  Rencontre(p, e, {}, 8 * 60 + 30, 15, 2, 2);
  Imprimable<TImprimableGrilleRencontre>(2, {p});
  ASSERT_TRUE(Preparer());
  ASSERT_EQ(rapport->NombrePages(), 1);
  const TOperationImp* h8 = Texte(1, "8h00");
  const TOperationImp* h9 = Texte(1, "9h00");
  ASSERT_NE(h8, nullptr);
  ASSERT_NE(h9, nullptr);
  EXPECT_EQ(Texte(1, "10h00"), nullptr);
  const TOperationImp* cellule = Fond(1, CouleurVoeuRencontre(2, false));
  ASSERT_NE(cellule, nullptr);
  const std::int32_t u = cellule->Rect.Hauteur() / 15;
  ASSERT_GT(u, 0);
  // The half-hour line crosses both hour columns where the meeting starts.
  bool demiHeure = false;
  for (const auto& o : rapport->GetPage(1)->Operations())
    if (o.Genre == TOperationImp::Ligne && o.Rect.Top == o.Rect.Bottom && o.Rect.Top == cellule->Rect.Top &&
        o.Rect.Left <= cellule->Rect.Left && o.Rect.Right >= h9->Rect.Left)
      demiHeure = true;
  EXPECT_TRUE(demiHeure);
  // In the first hour column, under the header.
  EXPECT_LT(cellule->Rect.Left, h9->Rect.Left);
  EXPECT_GT(cellule->Rect.Top, h8->Rect.Top + 29 * u);
}

TEST_F(GrilleRencontreImp, SevenHoursAtFivePerPageAndTheUnoptimisedWidths) {
  const std::uint32_t p = Ecole.Professeurs[0];
  r.LaSession = {"Longue", 0, 8 * 60, 7 * 60};
  auto& grille = Imprimable<TImprimableGrilleRencontre>(2, {p});
  const auto largeurColonne = [&](std::int32_t page, const char* heure) {
    // Between a column's centred label and the next one's.
    const TOperationImp* a = Texte(page, heure);
    const TOperationImp* b = Texte(page, page == 1 ? "9h00" : "14h00");
    return a != nullptr && b != nullptr ? b->Rect.Left - a->Rect.Left : -1;
  };
  ASSERT_TRUE(Preparer());
  ASSERT_EQ(rapport->NombrePages(), 2);
  for (const char* h : {"8h00", "9h00", "10h00", "11h00", "12h00"}) EXPECT_NE(Texte(1, h), nullptr) << h;
  EXPECT_EQ(Texte(1, "13h00"), nullptr);
  EXPECT_NE(Texte(2, "13h00"), nullptr);
  EXPECT_NE(Texte(2, "14h00"), nullptr);
  const std::int32_t cinquieme = largeurColonne(1, "8h00");
  EXPECT_GT(largeurColonne(2, "13h00"), 2 * cinquieme);  // optimised: two columns share the width
  // The continued planning's title says so.
  EXPECT_FALSE(Contient(1, TraduireOuCle("WinImpressionSuite")));
  EXPECT_TRUE(Contient(2, TraduireOuCle("WinImpressionSuite")));
  grille.GetOptions().OptimiserGrille = false;
  rapport->Terminer();
  ASSERT_TRUE(Preparer());
  ASSERT_EQ(rapport->NombrePages(), 2);
  EXPECT_NEAR(largeurColonne(2, "13h00"), cinquieme, 1);
}

TEST_F(GrilleRencontreImp, GuardianListAddressSalutationAndIntroductionOnTheFirstPageOnly) {
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t g = Familles.Responsable("DUPONT", "Claire", "12 rue des Lilas", "75011");
  const std::uint32_t e1 = Familles.Eleve("DUPONT", "Hugo", Ecole.Classes[0]);
  const std::uint32_t e2 = Familles.Eleve("DUPONT", "Inès", Ecole.Classes[1]);
  Familles.Lier(e1, g);
  Familles.Lier(e2, g);
  r.LaSession = {"Longue", 0, 8 * 60, 10 * 60};
  for (std::int32_t k = 0; k < 120; ++k) Rencontre(p, k % 2 == 0 ? e1 : e2, {g}, 8 * 60 + 5 * k, 5);
  auto& liste = Imprimable<TImprimableListeRencontre>(17, {g});
  liste.GetOptions().AvecAdresse = true;
  ASSERT_TRUE(Preparer());
  ASSERT_GE(rapport->NombrePages(), 2);
  EXPECT_TRUE(Contient(1, "12 rue des Lilas"));
  EXPECT_TRUE(Contient(1, "DUPONT, "));
  EXPECT_TRUE(Contient(1, TraduireOuCle("WinConstPour") + " Hugo DUPONT ("));
  EXPECT_TRUE(Contient(1, TraduireOuCle("FicImpEtatDebutCoursEt") + " Inès DUPONT ("));
  EXPECT_FALSE(Contient(1, TraduireOuCle("WinImpressionSuite")));
  EXPECT_FALSE(Contient(2, "12 rue des Lilas"));
  EXPECT_FALSE(Contient(2, "DUPONT, "));
  EXPECT_TRUE(Contient(2, TraduireOuCle("WinImpressionSuite")));
  // Two children concerned: each line names its student; every meeting printed once.
  EXPECT_TRUE(Contient(1, "DUPONT Hugo"));
  std::int32_t lignes = 0;
  for (std::int32_t n = 1; n <= rapport->NombrePages(); ++n)
    for (const std::string& t : Textes(n))
      if (t.find(" - ") != std::string::npos && t.find("h") != std::string::npos && t.find("..") != std::string::npos &&
          std::isdigit(static_cast<unsigned char>(t[0])))
        ++lignes;
  EXPECT_EQ(lignes, 120);
  // One document for the guardian, named after it.
  bool nouveau = false;
  EXPECT_EQ(liste.GetNomDocument(1, nouveau), "DUPONT Claire");
  EXPECT_TRUE(nouveau);
  (void)liste.GetNomDocument(2, nouveau);
  EXPECT_FALSE(nouveau);
}

TEST_F(GrilleRencontreImp, WindowEnvelopeAddressAtItsPlaceOfThePaper) {
  const std::uint32_t p = Ecole.Professeurs[0];
  const std::uint32_t g = Familles.Responsable("DUPONT", "Claire", "12 rue des Lilas", "75011");
  const std::uint32_t e = Familles.Eleve("DUPONT", "Hugo", Ecole.Classes[0]);
  Familles.Lier(e, g);
  Rencontre(p, e, {g}, 9 * 60, 15);
  auto& liste = Imprimable<TImprimableListeRencontre>(17, {g});
  liste.GetOptions().AvecAdresse = liste.GetOptions().FormatEnveloppe = true;
  ASSERT_TRUE(liste.AvecEnveloppeAFenetre());
  rapport->Options().Marges = TMarges{2.0, 2.5, 2.0, 2.0};
  {
    TPorteeMargesEnveloppe marges(*rapport);
    EXPECT_EQ(rapport->Options().Marges, (TMarges{1.0, 1.0, 1.0, 1.0}));
    ASSERT_TRUE(Preparer());
  }
  EXPECT_EQ(rapport->Options().Marges, (TMarges{2.0, 2.5, 2.0, 2.0}));
  const TOperationImp* rue = Texte(1, "12 rue des Lilas");
  ASSERT_NE(rue, nullptr);
  // 9 cm from the paper's left edge, below 3.5 cm from its top, whatever the margins.
  EXPECT_NEAR(rue->Rect.Left, 900, 20);
  EXPECT_GT(rue->Rect.Top, 350);
  EXPECT_LT(rue->Rect.Top, 900);
  // In landscape the address goes to the right third of the block.
  rapport->Options().Orientation = 1;
  EXPECT_FALSE(liste.AvecEnveloppeAFenetre());
}

TEST_F(GrilleRencontreImp, SavedHoursPerPageAreBounded) {
  auto& grille = Imprimable<TImprimableGrilleRencontre>(2, {Ecole.Professeurs[0]});
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  for (const auto& [saved, lu] : {std::pair{0, 1}, {-7, 1}, {30, 24}, {3, 3}}) {
    sac->Modifier("NombreHeuresParPage", ValeurPropEntier(saved));
    grille.GetOptions().LireProprietes(*sac);
    EXPECT_EQ(grille.GetOptions().NombreHeuresParPage, lu) << saved;
  }
  sac->Modifier("TexteIntro", ValeurPropChaine("Madame, Monsieur,\r\nVoici le planning."));
  grille.GetOptions().LireProprietes(*sac);
  EXPECT_EQ(grille.GetOptions().TexteIntro, (std::vector<std::string>{"Madame, Monsieur,", "Voici le planning."}));
}

// The guardians a planning goes to, from the students in their order: siblings sharing both
// guardians give each of them once, where they first come; a guardian not marked to receive
// the letters and a student without guardians record give nobody; a distinct first guardian
// of a later student still comes.
TEST_F(GrilleRencontreImp, EachMarkedGuardianReceivesThePlanningOnce) {
  const std::uint32_t c = Ecole.Classes[0];
  const std::uint32_t lea = Familles.Eleve("MARTIN", "Léa", c), tom = Familles.Eleve("MARTIN", "Tom", c),
                      zoe = Familles.Eleve("BRUN", "Zoé", c), sans = Familles.Eleve("NOIR", "Ivan", c);
  const std::uint32_t mere = Familles.Responsable("MARTIN", "Claire"), pere = Familles.Responsable("MARTIN", "Paul"),
                      brun = Familles.Responsable("BRUN", "Anne"), nonConvoque = Familles.Responsable("BRUN", "Marc");
  Familles.Lier(lea, mere, pere);
  Familles.Lier(tom, mere, pere);
  Familles.Lier(zoe, brun, nonConvoque, false, false);
  TTableRessourcesImp eleves;
  for (std::uint32_t e : {lea, tom, sans, zoe}) eleves.Ajouter(e, GenreImpEleve);
  const TTableRessourcesImp t = ResponsablesDestinatairesRencontre(Base, eleves);
  std::vector<std::pair<std::uint32_t, std::uint8_t>> paires;
  t.CopierVers(paires);
  const std::uint8_t g = GenreImpResponsable;
  EXPECT_EQ(paires, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{mere, g}, {pere, g}, {brun, g}}));
}

// Students without any guardian to write to stop the run with its message; teachers are
// taken as gathered.
TEST_F(GrilleRencontreImp, NoGuardianToWriteToIsSaid) {
  const std::uint32_t e = Familles.Eleve("NOIR", "Ivan", Ecole.Classes[0]);
  r.Liste.Lignes = {TLigneEleveRencontre{{}, e, -1}};
  r.Liste.Existe = true;
  try {
    (void)RessourcesPlanningRencontre(r, 1, GenreRencontreEleves);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionImpressionAnnoncee& x) {
    EXPECT_STREQ(x.what(), "Aucun responsable n'est désigné comme destinataire des courriers");
  }
  r.Resp = {Familles.Responsable("SEUL", "Jean")};  // linked to no student of the session
  EXPECT_THROW((void)RessourcesPlanningRencontre(r, 2, GenreRencontreResponsables), EExceptionImpressionAnnoncee);
  r.Profs = {Ecole.Professeurs[1], Ecole.Professeurs[0]};
  const TTableRessourcesImp p = RessourcesPlanningRencontre(r, 2, GenreRencontreProfesseurs);
  ASSERT_EQ(p.Nombre(), 2);
  EXPECT_EQ(p.GetNumero(0), Ecole.Professeurs[1]);
}

}  // namespace
}  // namespace brevanor::test
