// The timetable balance printed on recorded pages over a balance of the tests: only the rows
// the display shows and the totals row, the text columns' widths by mode, the row depth's
// colours and styles, the sub-row marker of the class mode, and the totals' difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "print/daily/BilanImp.h"
#include "print/lists/OutilsListesImp.h"

namespace brevanor::test {
namespace {

constexpr TColor biClaire = 0xAA0001, biMoyen = 0xAA0002, biSombre = 0xAA0003;

TDuree biHeures(int minutes) { return TDuree(minutes / 1440.0); }

class TFauxBilan : public IInfosAffichageBilanZOK {
 public:
  std::uint8_t Mode() const override { return ModeBilan; }
  double PremiereDate() const override { return 46027; }
  double DerniereDate() const override { return 46031; }
  std::int32_t Profondeur() const override { return ProfondeurBilan; }
  TDuree TotalPrevu() const override { return Prevu; }
  TDuree TotalAssure() const override { return Assure; }
  std::int32_t NombreLignesVisibles() const override { return Visibles; }
  bool Ligne(std::int32_t n, TLigneBilan& ligne) const override {
    if (n < 1 || n > static_cast<std::int32_t>(Lignes.size())) return false;
    ligne = Lignes[static_cast<std::size_t>(n - 1)];
    return true;
  }
  std::uint8_t ModeBilan = 0;
  std::int32_t ProfondeurBilan = 3, Visibles = 0;
  TDuree Prevu = biHeures(600), Assure = biHeures(540);
  std::vector<TLigneBilan> Lignes;
};

TLigneBilan biLigne(std::uint8_t genre, std::int32_t niveau, std::array<std::string, 7> textes, int prevu, int assure) {
  return {genre, niveau, std::move(textes), biHeures(prevu), biHeures(assure), biHeures(assure - prevu)};
}

class BilanImp : public ::testing::Test {
 protected:
  TImprimableBilan& Imprimer() {
    panneau = std::make_unique<TPanneauReglagesImpression>();
    rapport = CreerPossede<TRapportListeZOK>(Impression, TTextesEnTeteRapport{}, Services);
    essai::CorpsPageEntiere(rapport->Options());
    auto* i = Creer<TImprimableBilan>(*rapport);
    i->Couleurs.Claire = biClaire;
    i->Couleurs.Moyen2 = biMoyen;
    i->Couleurs.Sombre = biSombre;
    i->Infos = &Bilan;
    rapport->AssocierImprimanteListe(*panneau);
    Services.Imprimante->ZoneEssai = {4000, 2000};
    rapport->GetOptionsListe().AvecTitre = false;
    EXPECT_TRUE(rapport->Lancer(false));
    return *i;
  }
  const TTexteLp* Texte(const std::string& t, std::size_t page = 0) const {
    for (const auto* v : {&Services.Pages.at(page).Libres, &Services.Pages.at(page).Textes})
      for (const auto& x : *v)
        if (x.Chaine == t) return &x;
    return nullptr;
  }
  // The widths of the filled rectangles of that colour between two heights, left to right.
  std::vector<std::int32_t> Largeurs(TColor couleur, std::int32_t haut, std::int32_t bas) const {
    std::vector<std::int32_t> l;
    for (const auto& [r, c] : Services.Pages.at(0).Fonds)
      if (c == couleur && r.Top == haut && r.Bottom == bas) l.push_back(r.Right - r.Left);
    return l;
  }
  bool Rempli(const TTexteLp& t, TColor couleur) const {
    const auto& f = Services.Pages.at(0).Fonds;
    const std::int32_t y = (t.Clip.Top + t.Clip.Bottom) / 2, x = t.Clip.Left + 1;
    return std::any_of(f.begin(), f.end(), [&](const auto& r) {
      return r.second == couleur && r.first.Left <= x && x < r.first.Right && r.first.Top <= y && y < r.first.Bottom;
    });
  }

  TFauxBilan Bilan;
  TContexteImpression Impression;
  TServicesRapportLp Services;
  std::unique_ptr<TPanneauReglagesImpression> panneau;
  TPossede<TRapportListeZOK> rapport;
};

}  // namespace

TEST_F(BilanImp, ACollapsedTreePrintsItsShownRowsThenTheTotalsWithHeldLessPlanned) {
  // By subject, collapsed to its first level: the two subjects shown, their levels hidden.
  Bilan.Lignes = {biLigne(0, 1, {"ALLEMAND"}, 300, 240), biLigne(0, 1, {"ANGLAIS"}, 300, 300),
                  biLigne(1, 2, {"ALLEMAND", "6EME"}, 300, 240)};
  Bilan.Visibles = 2;
  Imprimer();
  ASSERT_EQ(Services.Pages.size(), 1u);
  ASSERT_NE(Texte("ALLEMAND"), nullptr);
  ASSERT_NE(Texte("ANGLAIS"), nullptr);
  EXPECT_EQ(Texte(TraduireOuCle("WinAffBilanZOKNiveau") + " 6EME"), nullptr);
  // Depth 3 - level 1: the middle colour, bold, over the three text columns.
  const TTexteLp& allemand = *Texte("ALLEMAND");
  EXPECT_TRUE(Rempli(allemand, biMoyen));
  EXPECT_TRUE(allemand.Gras);
  // Two title rows, two subject rows, then the totals row: its three duration cells alone on
  // the darkest colour.
  std::vector<std::int32_t> sombres;
  std::int32_t basSujets = 0;
  for (const auto& [r, c] : Services.Pages.at(0).Fonds) {
    if (c == biSombre) sombres.push_back(r.Top);
    if (c == biMoyen) basSujets = std::max(basSujets, r.Bottom);
  }
  ASSERT_EQ(sombres.size(), 3u);
  EXPECT_EQ(sombres[0], basSujets);
  EXPECT_EQ(Largeurs(biMoyen, basSujets - 40, basSujets).size(), 4u);  // the second subject: 1 + 3 cells
  EXPECT_NE(Texte(TraduireOuCle("WinAffBilanZOKHeureCours")), nullptr);
}

TEST_F(BilanImp, TheTextColumnsShareTheWidthTheDurationsLeaveByMode) {
  Bilan.Lignes = {biLigne(2, 1, {"", "", "", "", "DUPONT Jean"}, 60, 60), biLigne(0, 2, {"ALLEMAND"}, 60, 60)};
  Bilan.Visibles = 2;
  for (std::uint8_t mode : {0, 2}) {
    SCOPED_TRACE(int(mode));
    Bilan.ModeBilan = mode;
    Imprimer();
    // The silver title cells: the text columns over both title rows, then the common duration
    // title, then the three duration titles of one width each.
    const auto titres = Largeurs(clSilver, 80, 160);
    const auto durees = Largeurs(clSilver, 120, 160);
    ASSERT_EQ(durees.size(), 3u);
    const std::int32_t w = durees[0];
    EXPECT_EQ(durees, (std::vector<std::int32_t>{w, w, w}));
    ASSERT_EQ(titres.size(), mode == 2 ? 2u : 3u);
    for (std::int32_t l : titres) EXPECT_EQ(l, (4000 - 3 * w) / (mode == 2 ? 2 : 3));
  }
}

TEST_F(BilanImp, TheClassModesSubRowMarkerInGreyItalicAndItsDurationsInItalic) {
  Bilan.ModeBilan = 1;
  Bilan.ProfondeurBilan = 2;
  Bilan.Lignes = {biLigne(1, 1, {"", "6EME"}, 120, 60), biLigne(2, 2, {"", "", "6A", "", "6A"}, 120, 60),
                  biLigne(0, 2, {"ALLEMAND", "", "", "", "", "", "groupe 1"}, 60, 30)};
  Bilan.Visibles = 3;
  Imprimer();
  ASSERT_NE(Texte(TraduireOuCle("WinAffBilanZOKNiveau") + " 6EME"), nullptr);
  const TTexteLp* marque = Texte("    groupe 1");
  ASSERT_NE(marque, nullptr);
  EXPECT_TRUE(marque->Italique);
  EXPECT_EQ(marque->Couleur, TColor{0x808080});
  const TTexteLp* matiere = Texte("ALLEMAND");
  ASSERT_NE(matiere, nullptr);
  EXPECT_TRUE(matiere->Italique);
  EXPECT_FALSE(matiere->Gras);
  EXPECT_NE(Texte("6A"), nullptr);
}

}  // namespace brevanor::test
