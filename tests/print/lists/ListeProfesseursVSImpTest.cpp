// The teacher sheet's list of teachers on a school built by the product's orders: the columns
// the organiser prints stop at the page width, the grade's columns share one heading, a teacher
// without a career record prints no line; and the sheet dialog's three choices in its bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/people/InfosProfesseurs.h"
#include "print/lists/ListeProfesseursVSImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor::test {
namespace {

constexpr std::uint8_t modeVs = 4;

class ListeProfesseursVSImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    const std::vector<TColonneListeRessource<int>> aucune;
    (void)OuvrirEcole("liste-vs", essai::DescriptionEcoleSimple(0, 1, 2, 1, 1), modeVs, 0, aucune);
    std::int32_t ordre = 0;
    for (const char* id : ColonnesProfesseurs) (void)Colonnes.Ajouter(modeVs, ListeImpProfesseurs, id, Vue, ++ordre);
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportOldListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    liste = Creer<TImprimableListeProfVS>(*rapport, Base, Organisateur, Colonnes.Catalogue(), modeVs);
    rapport->AssocierImprimanteListe(*panneau);
    rapport->GetOptionsListe().AvecTitre = false;
  }
  void Carriere(std::uint32_t p) {
    TypeInfosProfesseur a;
    TInfosProfesseur::InitialiserArticle(Base, a, p);
    ASSERT_TRUE(CreerInfosProfesseurSurModele(Base, a));
  }
  std::vector<std::string> Textes(std::size_t page) const {
    std::vector<std::string> t;
    for (const auto& x : Services.Pages.at(page).Libres) t.push_back(x.Chaine);
    return t;
  }
  TImprimableListeProfVS* liste = nullptr;
};

}  // namespace

// The column reaching the page's edge is narrowed to it and the later ones are not printed; a
// column of a kind the list does not fill prints empty cells; the grade's two columns share
// their heading over their own titles; only the teacher with a career record has a line.
TEST_F(ListeProfesseursVSImp, ColumnsStopAtThePageEdgeAndOnlyTeachersWithACareerRecordPrint) {
  const std::uint32_t avec = Ecole.Professeurs[0], sans = Ecole.Professeurs[1];
  Carriere(avec);
  Choisir({{"ColProfNom", 200}, {"ColProfCodeGrade", 150}, {"ColProfDateGrade", 150}, {"ColProfOcc", 100},
           {"ColProfSupport", 50000}, {"ColProfSta", 100}});
  TTableRessourcesImp t;
  t.Ajouter(avec, GenreImpProfesseur);
  t.Ajouter(9999, GenreImpProfesseur);  // gone since the gathering
  t.Ajouter(sans, GenreImpProfesseur);
  liste->Ressources = &t;
  ASSERT_TRUE(rapport->Lancer(false));
  ASSERT_EQ(Services.Pages.size(), 1u);
  const std::vector<std::string> x = Textes(0);
  const std::string grade = TraduireOuCle("WinAffVSProfesseurGrade");
  const auto compte = [&](const std::string& s) { return std::count(x.begin(), x.end(), s); };
  EXPECT_EQ(compte(grade), 1);
  EXPECT_EQ(compte("Long ColProfSupport") + compte("ColProfSu"), 1);
  EXPECT_EQ(compte("Long ColProfSta") + compte("ColProfSt"), 0) << "a column after the edge";
  EXPECT_EQ(compte(TAccesProfesseurs::GetNom(Base, avec)), 1);
  EXPECT_EQ(compte(TAccesProfesseurs::GetNom(Base, sans)), 0) << "no career record";
  EXPECT_EQ(compte("Principal"), 1);
  // The headings on silver: the grade's over its two columns, the narrowed column ending at the
  // page's right edge, every cell inside the page.
  const TPageLp& page = Services.Pages[0];
  std::vector<TRect> gris;
  for (const auto& [r, couleur] : page.Fonds)
    if (couleur == clSilver) gris.push_back(r);
  ASSERT_FALSE(gris.empty());
  const std::int32_t droite =
      std::max_element(gris.begin(), gris.end(), [](const TRect& a, const TRect& b) { return a.Right < b.Right; })->Right;
  const auto titre = std::find_if(page.Libres.begin(), page.Libres.end(), [&](const TTexteLp& l) { return l.Chaine == grade; });
  ASSERT_NE(titre, page.Libres.end());
  const auto cadre = std::find_if(gris.begin(), gris.end(), [&](const TRect& r) {
    return r.Left <= titre->Clip.Left && r.Top <= titre->Clip.Top && titre->Clip.Left < r.Right && titre->Clip.Top < r.Bottom;
  });
  ASSERT_NE(cadre, gris.end());
  // Name (the first column) and the grade's heading: two rows high for the name, one for the
  // grade's heading, which spans the two grade columns below it.
  std::int32_t sousGrade = 0;
  for (const TRect& r : gris)
    if (r.Top >= cadre->Bottom && r.Left >= cadre->Left && r.Right <= cadre->Right) ++sousGrade;
  EXPECT_EQ(sousGrade, 2);
  EXPECT_GT(droite, cadre->Right);
  for (const TRect& r : gris) EXPECT_LE(r.Right, droite);
}

// The choice reads the statement when missing or out of range and is written at once; each
// of the list and the sheets reads its own node, the sheets never with a title.
TEST_F(ListeProfesseursVSImp, TheChoiceAndItsNodesInTheBag) {
  for (const auto& [saisie, lu] : std::vector<std::pair<std::int32_t, std::int32_t>>{{-1, 2}, {0, 0}, {1, 1}, {7, 2}}) {
    TPossede<TProprietes> sac = CreerPossede<TProprietes>();
    if (saisie >= 0) sac->Ajouter("ChoixImp", ValeurPropEntier(saisie));
    TChoixFicheVS c;
    c.Lire(*sac);
    EXPECT_EQ(c.Choix, lu) << saisie;
    EXPECT_EQ(sac->Lire("ChoixImp").Genre(), tvInteger);
    EXPECT_EQ(sac->Lire("Liste").Genre(), tvProprietes);
    EXPECT_EQ(sac->Lire("Fiche").Genre(), tvProprietes);
  }
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TChoixFicheVS c;
  c.Lire(*sac);
  c.Choix = TChoixFicheVS::ChoixListe;
  rapport->GetOptionsListe().Police.TailleSouhaitee = 13;
  c.Enregistrer(*sac, *rapport);
  c.Choix = TChoixFicheVS::ChoixFiche;
  rapport->GetOptionsListe().Police.TailleSouhaitee = 7;
  rapport->GetOptionsListe().AvecTitre = true;
  rapport->GetOptionsListe().Titre = "Titre sauvé";
  c.Enregistrer(*sac, *rapport);
  EXPECT_EQ(sac->LireEntier("ChoixImp", -1), 1);
  c.Choix = TChoixFicheVS::ChoixListe;
  c.LireOptions(*sac, *rapport);
  EXPECT_EQ(rapport->GetOptionsListe().Police.TailleSouhaitee, 13);
  c.Choix = TChoixFicheVS::ChoixFiche;
  c.LireOptions(*sac, *rapport);
  EXPECT_EQ(rapport->GetOptionsListe().Police.TailleSouhaitee, 7);
  EXPECT_FALSE(rapport->GetOptionsListe().AvecTitre);
  EXPECT_TRUE(rapport->GetOptionsListe().Titre.empty());
  EXPECT_EQ(rapport->Options().TitreRapport, TitreFichesCoordonneesProfesseurs);
}

}  // namespace brevanor::test
