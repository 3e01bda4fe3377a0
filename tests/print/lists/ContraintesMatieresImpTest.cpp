// The subject constraints print: the couples of each data choice, the class lines the subject
// constraints dialog fills for a couple, the titles and page breaks of the rows, the dialog
// given back its couple and first subject (also after a failed run), and the pages printed on a
// school built by the product's orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/courses/Classes.h"
#include "model/reference/Matieres.h"
#include "print/lists/ContraintesMatieresImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// A dialog whose couples and class rows are given.
class TDialogueCm : public IDialogueContraintesMatieresImp {
 public:
  std::uint32_t MatiereA() override { return A; }
  std::uint32_t MatiereB() override { return B; }
  std::vector<std::uint32_t> MatieresAppariees(std::uint32_t m) override { return Appariees[m]; }
  std::vector<std::uint32_t> MatieresAvecContraintes() override { return AvecContraintes; }
  const std::vector<TLigneContrainteClasse>& Remplir(std::uint32_t a, std::uint32_t b) override {
    A = a;
    B = b;
    return Lignes;
  }
  void Garder() override { Gardes.emplace_back(A, B); }
  void Rendre() override {
    std::tie(A, B) = Gardes.back();
    Gardes.pop_back();
    ++Rendus;
  }
  std::uint32_t A = 0, B = 0;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Appariees;
  std::vector<std::uint32_t> AvecContraintes;
  std::vector<TLigneContrainteClasse> Lignes;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Gardes;
  int Rendus = 0;
};

std::vector<std::int32_t> sortesCm(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

class ContraintesMatieresImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    TSourcesClassesLp sources;
    OuvrirEcoleClasses("contraintesmatieres", essai::DescriptionEcoleSimple(6, 4, 3, 3, 1), sources);
  }
  std::vector<TLigneContrainteClasse> Classes(std::size_t n) {
    std::vector<TLigneContrainteClasse> r(n);
    for (std::size_t i = 0; i < n; ++i) r[i].Classe = Ecole.Classes[i % Ecole.Classes.size()];
    return r;
  }
  TDialogueCm Faux;
};

}  // namespace

TEST_F(ContraintesMatieresImp, ClassLinesOfACoupleFromTheDialog) {
  const std::uint32_t m0 = Ecole.Matieres[0], m1 = Ecole.Matieres[1], m2 = Ecole.Matieres[2];
  const std::uint32_t c0 = Ecole.Classes[0];
  TEtatContraintesMatieres etat;
  etat.MatiereA = m0;
  ASSERT_TRUE(AjouterMatieresB(Base, etat, {m1}));  // incompatible the same day for every class
  ConstruireLignesClasses(Base, etat);
  ASSERT_TRUE(CliquerMarque(Base, etat, c0, 4));    // m1 then m0 forbidden
  ASSERT_TRUE(AffecterHeures(Base, etat, c0, 6, 4));
  // The dialog showed another couple, sorted on a column: given back after the rows.
  etat.MatiereA = m1;
  etat.MatiereB = m2;
  etat.ColonneTri = 2;
  etat.Lignes.clear();
  TDialogueContraintesMatieresEtat dialogue(Base, etat);
  EXPECT_EQ(CouplesContraintesMatieres(dialogue, ChoixSelection),
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{m1, m2}}));
  // The succession m1 then m0 pairs m1 with m0.
  EXPECT_EQ(CouplesContraintesMatieres(dialogue, ChoixExtraction),
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{m1, m0}}));
  const bool avant = TMatiere::RangLibelle(Base, m0) < TMatiere::RangLibelle(Base, m1);
  const auto tous = CouplesContraintesMatieres(dialogue, ChoixTous);
  ASSERT_EQ(tous, avant ? (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{m0, m1}, {m1, m0}})
                        : (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{m1, m0}, {m0, m1}}));
  EXPECT_EQ(ComptesContraintesMatieres(dialogue), (std::array<std::uint32_t, 3>{1, 1, 2}));
  const auto r = LignesContraintesMatieres(Base, dialogue, {{m0, m1}}, false, 60);
  EXPECT_EQ(etat.MatiereA, m1);
  EXPECT_EQ(etat.MatiereB, m2);
  EXPECT_EQ(etat.ColonneTri, 2);
  EXPECT_TRUE(etat.Lignes.empty());
  const std::vector<std::uint32_t> ordre = ClassesEnOrdre(Base);
  ASSERT_EQ(r.Lignes.size(), 4 + ordre.size());
  EXPECT_EQ(sortesCm(r.Lignes)[0], SorteTitreMatieres);
  EXPECT_EQ(r.Lignes[0].Textes[0], essai::Traduit("FicImpRessourceMatiereContraintesContraintes") + " " +
                                       TMatiere::LibelleDe(Base, m0) + " / " + TMatiere::LibelleDe(Base, m1));
  EXPECT_EQ(r.Lignes[2].Textes[0], essai::Traduit("FicContrainteMatiereClasseClasse"));
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    const TLigneListeRessource& l = r.Lignes[4 + i];
    EXPECT_EQ(l.Ressource, ordre[i]);
    EXPECT_EQ(l.Textes[0], TAccesClasses::GetNom(Base, ordre[i]));
    const bool premiere = ordre[i] == c0;
    EXPECT_EQ(l.Valeurs, (std::vector<std::uint32_t>{0, 1, 0, 0, premiere ? 1u : 0u}));
    EXPECT_EQ(l.Textes[1], "-");
    if (premiere) {
      EXPECT_NE(l.Textes[2], "-");
      EXPECT_FALSE(l.Textes[2].empty());
    } else {
      EXPECT_EQ(l.Textes[2], "-");
    }
  }
  EXPECT_GE(r.LongueurClasses, 7);
}

TEST_F(ContraintesMatieresImp, TitlesAndPageBreaks) {
  const std::uint32_t m0 = Ecole.Matieres[0], m1 = Ecole.Matieres[1];
  // A couple of one subject names it once.
  Faux.Lignes = Classes(1);
  auto r = LignesContraintesMatieres(Base, Faux, {{m0, m0}}, false, 40);
  EXPECT_EQ(r.Lignes[0].Textes[0],
            essai::Traduit("FicImpRessourceMatiereContraintesContraintes") + " " + TMatiere::LibelleDe(Base, m0));
  EXPECT_EQ(Faux.Rendus, 1);
  struct TCas {
    std::size_t Classes;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Couples;
    bool UnParPage;
    std::int32_t ParPage;
    std::vector<std::int32_t> Sortes;
  };
  const TCas cas[] = {
      // A page filled exactly with classes left: the titles again, continued.
      {3, {{m0, m1}}, false, 6, {2, 4, 0, 1, 3, 3, 2, 4, 0, 1, 3}},
      // More than 4 rows left: the next couple follows under a line.
      {1, {{m0, m1}, {m1, m0}}, false, 12, {2, 4, 0, 1, 3, 2, 4, 0, 1, 3}},
      // 4 rows or fewer left: the next couple starts a new page.
      {2, {{m0, m1}, {m1, m0}}, false, 10, {2, 4, 0, 1, 3, 3, 4, 4, 4, 4, 2, 4, 0, 1, 3, 3}},
      // One couple a page: each page completed, no line.
      {1, {{m0, m1}, {m1, m0}}, true, 6, {2, 4, 0, 1, 3, 4, 2, 4, 0, 1, 3, 4}},
  };
  for (const TCas& k : cas) {
    Faux.Lignes = Classes(k.Classes);
    r = LignesContraintesMatieres(Base, Faux, k.Couples, k.UnParPage, k.ParPage);
    ASSERT_EQ(sortesCm(r.Lignes), k.Sortes) << k.ParPage;
    for (std::size_t i = 1; i < r.Lignes.size(); ++i)
      if (r.Lignes[i].Sorte == SorteTitreMatieres)
        EXPECT_EQ(r.Lignes[i].Marque, !k.UnParPage && i % static_cast<std::size_t>(k.ParPage) != 0) << i;
  }
  const std::string suite = essai::Traduit("FicImpStructureMEFServicesSuite");
  Faux.Lignes = Classes(3);
  r = LignesContraintesMatieres(Base, Faux, {{m0, m1}}, false, 6);
  const std::string& repris = r.Lignes[6].Textes[0];
  EXPECT_EQ(repris.substr(repris.size() - suite.size()), suite);
  EXPECT_EQ(r.Lignes[0].Textes[0].find(suite), std::string::npos);
  // A couple without classes takes no row.
  Faux.Lignes.clear();
  EXPECT_TRUE(LignesContraintesMatieres(Base, Faux, {{m0, m1}}, false, 6).Lignes.empty());
}

TEST_F(ContraintesMatieresImp, PagesWithTheRedCrossOrItsLetterAndTheDialogGivenBack) {
  const std::uint32_t m0 = Ecole.Matieres[0], m1 = Ecole.Matieres[1];
  TEtatContraintesMatieres etat;
  etat.MatiereA = m0;
  ASSERT_TRUE(AjouterMatieresB(Base, etat, {m1}));
  etat.MatiereB = m1;
  TDialogueContraintesMatieresEtat dialogue(Base, etat);
  TContenuContraintesMatieresImp contenu(Base, dialogue);
  int actualisations = 0;
  contenu.ActualiserAffichages = [&] { ++actualisations; };
  EXPECT_EQ(contenu.TexteRefus(DeclarationContraintesMatieres, Base), "");
  PreparerRapport([&](TRapport& r) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(r, Organisateur, Colonnes.Catalogue(), 4);
  }, "Contraintes");
  const auto imprimer = [&](std::int32_t choix) {
    TDemandeListeRessource demande;
    demande.Paginer = true;
    return ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(choix); });
  };
  ASSERT_TRUE(imprimer(ChoixSelection));
  ASSERT_EQ(Services.Pages.size(), 1u);
  const std::size_t classes = ClassesEnOrdre(Base).size();
  EXPECT_EQ(Services.Pages[0].Images, static_cast<std::int32_t>(classes));
  const auto* printable = dynamic_cast<TImprimableContraintesMatieres*>(imprimable);
  ASSERT_NE(printable, nullptr);
  EXPECT_GT(printable->LargeurClasse, 0);
  EXPECT_GT(printable->LargeurContrainte, 0);
  std::vector<std::string> textes;
  for (const auto& t : Services.Pages[0].Textes) textes.push_back(t.Chaine);
  for (const char* cle : {"FicContrainteMatiereClasseIncompatibilite", "FicContrainteMatiereClasseMaxHoraire"})
    EXPECT_NE(std::find(textes.begin(), textes.end(), essai::Traduit(cle)), textes.end()) << cle;
  // In black and white the crosses are letters.
  std::static_pointer_cast<TOptionsCibleImprimante>(Services.Imprimante->Options)->NoirEtBlanc = true;
  ASSERT_TRUE(imprimer(ChoixExtraction));
  EXPECT_EQ(Services.Pages[0].Images, 0);
  textes.clear();
  for (const auto& t : Services.Pages[0].Textes) textes.push_back(t.Chaine);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "X"), static_cast<std::ptrdiff_t>(classes));
  // The dialog shows its own couple again.
  EXPECT_EQ(etat.MatiereA, m0);
  EXPECT_EQ(etat.MatiereB, m1);
  // All subjects with none marked: nothing to print, and the dialog given back all the same.
  ASSERT_TRUE(SupprimerMatieresB(Base, m0, {m1}));
  etat.MatiereB = m1;
  EXPECT_EQ(contenu.Comptes(), (std::array<std::uint32_t, 3>{1, 0, 0}));
  EXPECT_THROW(imprimer(ChoixTous), EExceptionImpressionAucuneDonnee);
  EXPECT_EQ(etat.MatiereA, m0);
  EXPECT_EQ(etat.MatiereB, m1);
  // Refused without a first subject.
  etat.MatiereA = 0;
  EXPECT_EQ(contenu.TexteRefus(DeclarationContraintesMatieres, Base),
            essai::Traduit("WinImpressionPourImprimerContraintesMatieres"));
  contenu.Fermer();
  EXPECT_EQ(actualisations, 1);
}

TEST_F(ContraintesMatieresImp, OptionOfTheBag) {
  EXPECT_FALSE(LireUnCoupleParPage(nullptr));
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  EXPECT_FALSE(LireUnCoupleParPage(sac.get()));
  EcrireUnCoupleParPage(*sac, true);
  EXPECT_TRUE(LireUnCoupleParPage(sac.get()));
}

}  // namespace brevanor::test
