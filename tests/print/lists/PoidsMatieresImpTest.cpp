// The subject weights print: the weight and total texts, the subjects in the display's sort
// order, the rows of the class blocks on pages (headers repeated, the two last lines of a page
// blank, the legend after the last class), a page too short for a block stopped with the
// no-room message, the limits' texts, the display read through its window's logic, and the
// pages printed in colour and in black and white.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/OutilsMatieresClasses.h"
#include "engine/OutilsPoidsMatieres.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/subjects/FenetrePoidsMatieres.h"
#include "print/lists/OutilsListesImp.h"
#include "print/lists/PoidsMatieresImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// The number n drives the code, label, colour and both ranks. The ranks run in opposite
// directions, so an order by code cannot pass for an order by label: subjects 1 and 2 get code
// ranks 99 and 98 but label ranks 1 and 2.
TMatiereClassePoidsImp matierePm(std::uint32_t n, std::int32_t minutes, std::uint16_t poids) {
  TMatiereClassePoidsImp m;
  m.Matiere = n;
  m.Minutes = minutes;
  m.Heures = std::to_string(minutes / 60) + "h" + std::to_string(minutes % 60);
  // The weight is a mask with one bit per level, not a number: level 2 is passed as 1u << 2, and
  // two bits set mean that two levels apply.
  m.Poids = poids;
  m.Code = "C" + std::to_string(n);
  m.Libelle = "Matiere " + std::to_string(n);
  m.Couleur = 0x0000FF + n;
  m.RangCode = 100 - n;
  m.RangLibelle = n;
  return m;
}

// Display held in memory, which a test can still change after the print content has been built on
// it.
class TAffichagePoidsPm : public IAffichagePoidsMatieresImp {
 public:
  std::vector<std::uint32_t> Classes() override { return ClassesChoisies; }
  std::uint8_t ColonneTri() override { return Tri; }
  std::string NomClasse(std::uint32_t c) override { return "Classe " + std::to_string(c); }
  bool Depassement(std::uint32_t c) override { return c == Depassee; }
  std::string MaximumPourUnEleve(std::uint32_t) override { return "12"; }
  // operator[] adds an empty list for a class that has none, so such a class returns no subjects
  // instead of failing.
  std::vector<TMatiereClassePoidsImp> Matieres(std::uint32_t c) override { return ParClasse[c]; }
  TLimitesPoidsImp Limites() override { return LimitesPoids; }
  std::vector<std::uint32_t> ClassesChoisies;
  std::uint8_t Tri = 3;
  std::uint32_t Depassee = 0;
  std::map<std::uint32_t, std::vector<TMatiereClassePoidsImp>> ParClasse;
  TLimitesPoidsImp LimitesPoids{4, 3, 6, 0};
  // A class of n subjects of an hour at weight 1.
  void Classe(std::uint32_t c, std::uint32_t n) {
    // Calls set the print order; a second call for the same class would list it twice and double
    // its subjects.
    ClassesChoisies.push_back(c);
    for (std::uint32_t i = 1; i <= n; ++i) ParClasse[c].push_back(matierePm(i, 60, 1u << 1));
  }
};

std::vector<std::int32_t> sortesPm(const std::vector<TLigneListeRessource>& lignes) {
  std::vector<std::int32_t> r;
  for (const auto& l : lignes) r.push_back(l.Sorte);
  return r;
}

}  // namespace

TEST(PoidsMatieresImp, WeightAndTotalTexts) {
  struct TCas {
    std::int32_t Minutes;
    std::uint16_t Poids;
    const char* Poids_;
    const char* Total;
  };
  // The total is minutes times weight, in hours rounded up: 150 x 2 = 300 gives 5, while 150 x 3 =
  // 450 gives 7.5 and prints 8. With levels 2 and 3 both set, the weight text becomes XXX but the
  // total still uses 3. Zero minutes give the total XXX, which keeps them apart from level 0,
  // whose total is a real 0.
  const TCas cas[] = {
      {150, 1u << 2, "2", "5"},                // 2h30 at weight 2
      {150, 1u << 3, "3", "8"},                // ceil(450 / 60)
      {150, (1u << 2) | (1u << 3), "XXX", "8"},  // two levels: the highest counts
      {0, 1u << 2, "2", "XXX"},
      {60, 1u << 0, "0", "0"},
  };
  for (const TCas& k : cas) {
    const TMatiereClassePoidsImp m = matierePm(1, k.Minutes, k.Poids);
    EXPECT_EQ(TextePoidsMatiere(m), k.Poids_) << k.Minutes;
    EXPECT_EQ(TexteTotalMatiere(m), k.Total) << k.Minutes;
  }
  // -1 keeps a mask without any bit apart from level 0, which is a weight of its own (bit 0).
  EXPECT_EQ(TFenetrePoidsMatieres::PlusGrandPoids(0), -1);
}

TEST(PoidsMatieresImp, SubjectsInTheDisplaysOrder) {
  // Minutes 60, 120, 0, 30 and weights 5, 1, 1, 9 are chosen so that the sort keys disagree with
  // one another.
  std::vector<TMatiereClassePoidsImp> m{matierePm(1, 60, 1u << 5), matierePm(2, 120, 1u << 1),
                                        matierePm(3, 0, 1u << 1), matierePm(4, 30, 1u << 9)};
  const auto ordre = [&](std::uint8_t tri) {
    std::vector<std::uint32_t> r;
    for (const auto& x : MatieresTrieesPoids(m, tri)) r.push_back(x.Matiere);
    return r;
  };
  // The subject without hours is left out.
  EXPECT_EQ(ordre(1), (std::vector<std::uint32_t>{1, 2, 4}));
  // Code ranks are 99, 98 and 96 for subjects 1, 2 and 4, so this is the reverse of the label
  // order tested next.
  EXPECT_EQ(ordre(2), (std::vector<std::uint32_t>{4, 2, 1}));
  EXPECT_EQ(ordre(3), (std::vector<std::uint32_t>{1, 2, 4}));
  // Modes 4 and 5 go upwards, by minutes (30, 60, 120) and by weight (1, 5, 9), whereas mode 6
  // goes downwards on their product.
  EXPECT_EQ(ordre(4), (std::vector<std::uint32_t>{4, 1, 2}));
  EXPECT_EQ(ordre(5), (std::vector<std::uint32_t>{2, 1, 4}));
  EXPECT_EQ(ordre(6), (std::vector<std::uint32_t>{1, 4, 2}));  // 300, 270, 120 weighted minutes
}

TEST(PoidsMatieresImp, FiftySubjectsOnPagesOfFortyRows) {
  TAffichagePoidsPm a;
  a.Classe(7, 50);
  const auto l = LignesPoidsMatieres(a, false, 40);
  // Page 1 holds 4 headers, 34 subjects and 2 closing rows; page 2 holds 4 headers, the 16
  // subjects left, blanks with the legend, and 2 closing rows.
  ASSERT_EQ(l.size(), 80u);
  const std::vector<std::int32_t> sortes = sortesPm(l);
  for (std::size_t page = 0; page < 2; ++page) {
    const std::size_t d = page * 40;
    EXPECT_EQ(std::vector<std::int32_t>(sortes.begin() + static_cast<std::ptrdiff_t>(d),
                                        sortes.begin() + static_cast<std::ptrdiff_t>(d + 4)),
              (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(l[d + 1].Textes[0], "Classe 7");
    EXPECT_EQ(l[d + 38].Sorte, -1);
    EXPECT_EQ(l[d + 39].Sorte, -2);
  }
  // Subject lines on lines 5 to 38: 34, then 16 on the second page, the last of each marked.
  EXPECT_GE(l[37].Sorte, 5);
  // Valeur is 1 on the last subject row of a page, even when the class goes on to the next: index
  // 37 is the 34th subject, and 59 = 40 + 4 + 16 - 1 is the 50th.
  EXPECT_EQ(l[37].Valeur, 1);
  EXPECT_EQ(l[36].Valeur, 0);
  EXPECT_GE(l[59].Sorte, 5);
  EXPECT_EQ(l[59].Valeur, 1);
  EXPECT_EQ(l[60].Sorte, SorteBlanchePoids);
  // The legend after two blank lines, the page ending blank.
  EXPECT_EQ(l[62].Ligne, 1);
  EXPECT_EQ(l[63].Ligne, 2);
  for (const auto& x : l) EXPECT_EQ(x.Ressource, 7u);
}

TEST(PoidsMatieresImp, ClassesOneAfterTheOtherAndOnePerPage) {
  TAffichagePoidsPm a;
  a.Classe(1, 2);
  a.Classe(2, 2);
  a.Classe(3, 2);
  const auto l = LignesPoidsMatieres(a, false, 40);
  // Kinds 1 to 4 are the headers. The two subjects take 5 and 6, so a subject row has no single
  // fixed kind.
  const std::vector<std::int32_t> bloc{1, 2, 3, 4, 5, 6};
  std::vector<std::int32_t> attendu;
  for (int c = 0; c < 3; ++c) {
    attendu.insert(attendu.end(), bloc.begin(), bloc.end());
    if (c < 2) attendu.push_back(SorteBlanchePoids);  // one blank line between classes
  }
  while (attendu.size() < 38) attendu.push_back(SorteBlanchePoids);
  attendu.push_back(-1);
  attendu.push_back(-2);
  EXPECT_EQ(sortesPm(l), attendu);
  // The legend only after the third class.
  std::vector<std::size_t> legendes;
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].Ligne != 0) legendes.push_back(i);
  // Three blocks of 6 rows and 2 separators fill indexes 0 to 19, then come two blank rows, so the
  // legend starts at 22. Its rows keep the blank kind and are recognised by Ligne alone.
  EXPECT_EQ(legendes, (std::vector<std::size_t>{22, 23}));
  // One class a page: each block on its own page, its legend after it.
  const auto p = LignesPoidsMatieres(a, true, 12);
  ASSERT_EQ(p.size(), 36u);
  for (std::size_t c = 0; c < 3; ++c) {
    EXPECT_EQ(p[c * 12].Sorte, 1);
    EXPECT_EQ(p[c * 12].Ressource, c + 1);
    EXPECT_EQ(p[c * 12 + 8].Ligne, 1);
    EXPECT_EQ(p[c * 12 + 9].Ligne, 2);
  }
  // A class without subject hours: its header block and legend.
  TAffichagePoidsPm vide;
  vide.ClassesChoisies = {9};
  const auto v = LignesPoidsMatieres(vide, false, 12);
  const std::vector<std::int32_t> sv = sortesPm(v);
  EXPECT_EQ(std::vector<std::int32_t>(sv.begin(), sv.begin() + 4), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(v.size(), 12u);
}

TEST(PoidsMatieresImp, APageTooShortForABlockStopsWithTheNoRoomMessage) {
  TAffichagePoidsPm a;
  a.Classe(1, 3);
  // The block needs 4 + 3 + 2 = 9 rows, one more than the page has, and the stop must come in both
  // page modes.
  for (bool parPage : {false, true}) {
    try {
      (void)LignesPoidsMatieres(a, parPage, 8);
      // Without this line a call that returned normally would let the test pass.
      ADD_FAILURE() << "no stop";
    } catch (const EExceptionImpressionAnnoncee& e) {
      EXPECT_EQ(std::string(e.what()), essai::Traduit("ImprimableListeTransEspaceInsuffisant"));
    }
  }
  // Nine rows hold the four header lines, the three subjects and the two blank lines.
  EXPECT_EQ(LignesPoidsMatieres(a, false, 9).size(), 9u);
}

TEST(PoidsMatieresImp, LimitsTexts) {
  // A limit of 0 prints the word for none. The second value comes out at index 4 and the fourth,
  // the weekly limit, at index 8 right after its heading.
  const auto aucune = TImprimablePoidsMatieres::TextesDesLimites({0, 2, 0, 0});
  ASSERT_EQ(aucune.size(), 9u);
  EXPECT_EQ(aucune[0], essai::Traduit("FicPoidsMaLimitesTitre"));
  EXPECT_EQ(aucune[2], essai::Traduit("FicPoidsMaAucune"));
  EXPECT_EQ(aucune[4], "2");
  EXPECT_EQ(aucune[7], essai::Traduit("FicPoidsMaLimiteSemaine"));
  EXPECT_EQ(aucune[8], essai::Traduit("FicPoidsMaAucune"));
  EXPECT_EQ(TImprimablePoidsMatieres::TextesDesLimites({0, 0, 0, 30})[8], "30");
}

TEST(PoidsMatieresImp, TheDisplayThroughItsWindowsLogic) {
  essai::TEcole ecole;
  essai::TReglesEcole regles{ecole};
  TParametresGrilleMoteur parametres = essai::ParametresRegles(5, 12, 2);
  parametres.Regles.LimiteMaximale = 20;
  TPoidsMatieres poids{ecole, parametres, regles, &regles};
  essai::TRelationsPoidsEssai relations{regles};
  poids.DefinirRelations(&relations);
  struct TDonnees : IDonneesFenetrePoids {
    std::string NomClasse(std::uint32_t c) override { return "6" + std::to_string(c); }
    bool ClasseAffichable(std::uint32_t, TMotSemaines) override { return true; }
    bool LireMatiere(std::uint32_t m, TMatiereAffichee& a) override {
      a = {"M" + std::to_string(m), "Matiere " + std::to_string(m), m * 100, m, m};
      return true;
    }
    std::size_t NombreCours() override { return 10; }
    // Morning, day and afternoon get 5, 9 and 4, all different, so limits exchanged on the way to
    // the print would show in the checks below.
    TLimitesPoids Limites() override { return {20, 5, 9, 4}; }
    bool ModifierLimite(std::uint8_t, std::int32_t) override { return false; }
    void SignalerModification() override {}
    bool ModeConsultation() override { return false; }
    // Lengths are fractions of a day: a step of 1/48 is 30 minutes and must agree with the 2 steps
    // an hour given below.
    double LongueurPas() override { return 1.0 / 48; }
    std::uint32_t PasParHeure() override { return 2; }
    std::string TexteDuree(double d) override { return std::to_string(std::llround(d * 1440)) + " min"; }
    void ExecuterAvecPatience(const std::string&, const std::function<void()>& t) override { t(); }
  } donnees;
  TFenetrePoidsMatieres fenetre{poids, relations, regles, parametres, donnees};
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  TCoursMoteur c = essai::CoursRegle(0, 5);
  c.Matiere = 3;
  ecole.Lier(ecole.AjouterCours(c), GenreMoteurClasse, classe);
  // Weight 2 over five steps of 30 minutes: 150 x 2 / 60 = 5, the total expected below.
  regles.Poids[{classe, 3}] = 2;
  fenetre.Entrer();
  // The selection is given as row indexes, not class numbers; Classes() must turn row 0 back into
  // the number of the class.
  const std::uint32_t ligne[] = {0};
  fenetre.SelectionnerClasses(ligne);
  TAffichagePoidsFenetre a(nullptr, fenetre, donnees, relations);
  ASSERT_EQ(a.Classes(), (std::vector<std::uint32_t>{classe}));
  EXPECT_EQ(a.ColonneTri(), fenetre.ModeTriMatieres);
  EXPECT_EQ(a.NomClasse(classe), "6" + std::to_string(classe));
  const auto m = a.Matieres(classe);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].Matiere, 3u);
  EXPECT_EQ(m[0].Minutes, 150);  // five half-hour steps
  EXPECT_EQ(m[0].Heures, "150 min");
  EXPECT_EQ(TextePoidsMatiere(m[0]), "2");
  EXPECT_EQ(TexteTotalMatiere(m[0]), "5");
  EXPECT_EQ(m[0].Libelle, "Matiere 3");
  const TLimitesPoidsImp l = a.Limites();
  EXPECT_EQ(l.Matin, 5);
  EXPECT_EQ(l.ApresMidi, 4);
  EXPECT_EQ(l.Journee, 9);
  EXPECT_EQ(l.Semaine, fenetre.LimiteHebdomadaire);
  fenetre.Sortir();
}

namespace {

// Prints the in-memory display to pages kept in Services. Contenu sees later changes to Affichage,
// so a test may add classes after SetUp. Affichage is declared first and therefore destroyed last,
// which keeps it alive as long as Contenu.
class PoidsMatieresPages : public EssaiListeImp {
 protected:
  void SetUp() override {
    const std::vector<TColonneListeRessource<int>> aucune;
    OuvrirEcole("poids", essai::DescriptionEcoleSimple(2, 2, 2, 2, 1), 4, 0, aucune);
    Contenu = std::make_unique<TContenuPoidsMatieresImp>(Base, Affichage);
    PreparerRapport([this](TRapport& r) -> TImprimableListeRessources& {
      return Contenu->CreerImprimable(r, Organisateur, Colonnes.Catalogue(), 4);
    }, "Poids");
  }
  // The request is built anew for each print, so options or classes changed between two calls take
  // effect.
  bool Imprimer() {
    TDemandeListeRessource demande;
    demande.Paginer = true;
    Contenu->PreparerDemande(demande);
    return ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return Contenu->LignesListe(0); });
  }
  static bool Contient(const TPageLp& p, const std::string& t) {
    for (const auto& x : p.Textes)
      if (x.Chaine == t) return true;
    return false;
  }
  TAffichagePoidsPm Affichage;
  std::unique_ptr<TContenuPoidsMatieresImp> Contenu;
};

}  // namespace

TEST_F(PoidsMatieresPages, RefusedWithoutAClassThenPrintedInColourAndInBlackAndWhite) {
  EXPECT_EQ(Contenu->TexteRefus(DeclarationPoidsMatieres, Base),
            essai::Traduit("WinImpressionPourImprimerPoidsPedagogiques"));
  Affichage.Classe(Ecole.Classes[0], 3);
  Affichage.Depassee = Ecole.Classes[0];
  EXPECT_EQ(Contenu->TexteRefus(DeclarationPoidsMatieres, Base), "");
  EXPECT_EQ(Contenu->Comptes()[0], 1u);
  ASSERT_TRUE(Imprimer());
  ASSERT_EQ(Services.Pages.size(), 1u);
  // This reference belongs to the first print and must not be used after the second call to
  // Imprimer, which produces the pages anew.
  const TPageLp& p = Services.Pages[0];
  EXPECT_TRUE(Contient(p, "Classe " + std::to_string(Ecole.Classes[0])));
  EXPECT_TRUE(Contient(p, "C2"));
  EXPECT_TRUE(Contient(p, essai::Traduit("FicPoidsMaLimitesTitre")));
  EXPECT_EQ(Images, (std::vector<std::string>{"PaletteDesCouleurs"}));
  // The maximum in red for a class over its limits; the subjects' colours filled.
  bool rouge = false;
  for (const auto& t : p.Textes)
    if (t.Chaine.rfind(essai::Traduit("FicImpRessourceMatierePoidsPedagogiqueMaximumPourUnEleve"), 0) == 0)
      rouge = t.Couleur == clRed;
  EXPECT_TRUE(rouge);
  const auto couleurs = [](const TPageLp& page) {
    std::size_t n = 0;
    // Subject 2's colour, 0xFF + 2, serves as the sample: one fill is expected in colour and none
    // in black and white.
    for (const auto& [r, c] : page.Fonds) n += c == static_cast<TColor>(0x0000FF + 2) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(couleurs(p), 1u);
  // The cast is unchecked and relies on the options being of the target type. The pointer shares
  // the object, so the next print sees the change.
  std::static_pointer_cast<TOptionsCibleImprimante>(Services.Imprimante->Options)->NoirEtBlanc = true;
  ASSERT_TRUE(Imprimer());
  EXPECT_EQ(couleurs(Services.Pages[0]), 0u);
}

TEST_F(PoidsMatieresPages, OptionsOfTheBag) {
  Contenu->LireOptions(nullptr);
  EXPECT_FALSE(Contenu->Options.UneClasseParPage);
  EXPECT_TRUE(Contenu->Options.PeriodeDansLeTitre);
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  // Both options take the opposite of their defaults and are reset before reading back, so the
  // final checks hold only if both values went through the bag.
  Contenu->Options = {true, false};
  Contenu->EcrireOptions(*sac);
  Contenu->Options = {};
  Contenu->LireOptions(sac.get());
  EXPECT_TRUE(Contenu->Options.UneClasseParPage);
  EXPECT_FALSE(Contenu->Options.PeriodeDansLeTitre);
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(PoidsMatieresPages, APageNarrowerThanTheColumnsSharesItsWidth) {
  Affichage.Classe(Ecole.Classes[0], 1);
  // 10 points: code 200, label 750; 3 cm leave 300 - 80 for the columns but the colour's.
  imprimable->Options().Police.TailleSouhaitee = 10;
  Services.Imprimante->ZoneEssai = {300, 3000};
  ASSERT_TRUE(Imprimer());
  ASSERT_FALSE(Services.Pages.empty());
  // Searches by prefix so that a label cut to fit its narrow cell is still found; a missing text
  // gives -1, far from the expected 28 and 105.
  const auto largeur = [&](const std::string& texte) {
    for (const auto& t : Services.Pages[0].Textes)
      if (t.Chaine.rfind(texte, 0) == 0) return t.Clip.Largeur() + 2;  // the cell, one "i" each side
    return -1;
  };
  EXPECT_NEAR(largeur("C1"), static_cast<std::int32_t>(0.13 * 220), 1);
  EXPECT_NEAR(largeur("Ma"), static_cast<std::int32_t>(0.48 * 220), 1);
}

}  // namespace brevanor::test
