// The list prints' cells drawn on a painter: a subject print's header row and two data rows
// laid out from the printable's columns, checked at computed points; the print lists' header
// painter for the current display genre only.
#include <QPainter>
#include <QWidget>

#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/resources/ImpressionsListes.h"
#include "ui/resources/models/FauxColonnesImprimees.h"

namespace brevanor {
namespace {

using ImpressionsListesQt = KitTest;
constexpr std::uint8_t modeImp = 4;
constexpr int hauteurLigne = 24;
constexpr std::uint8_t vue = BitColonnePeutEtreAffichee | BitColonneAffichee;

// A page of the subject print: the header row, then the rows, each column as wide as the
// printable gives it.
class TPageImpression : public QWidget {
 public:
  explicit TPageImpression(TTableImpressionListe& i) : Imprimable(i) { resize(300, 4 * hauteurLigne); }
  int Gauche(std::size_t colonne) const {
    int x = 0;
    for (std::size_t c = 0; c < colonne; ++c) x += Imprimable.Definies[c].Largeur;
    return x;
  }
  TRect Cellule(std::size_t colonne, int ligne) const {
    const int x = Gauche(colonne);
    return {x, ligne * hauteurLigne, x + Imprimable.Definies[colonne].Largeur, (ligne + 1) * hauteurLigne};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    TSurfaceImpressionQt surface(p, PoliceKit("Arial", 8));
    for (std::size_t c = 0; c < Imprimable.Definies.size(); ++c) Imprimable.DessinerEntete(c, Cellule(c, 0), surface);
    for (std::uint32_t n = 1; Imprimable.AllerALigne(n); ++n)
      for (std::size_t c = 0; c < Imprimable.Definies.size(); ++c)
        Imprimable.DessinerCellule(c, Cellule(c, static_cast<int>(n)), surface);
  }

 private:
  TTableImpressionListe& Imprimable;
};

bool sombre(const QImage& im, int x, int y) { return qGray(im.pixel(x, y)) < 128; }
bool sombreDans(const QImage& im, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (sombre(im, x, y)) return true;
  return false;
}

TEST_F(ImpressionsListesQt, UnePageDeLaListeDesMatieres) {
  essai::TFauxServicesColonnes s;
  const auto ajouter = [&](const char* id, std::int32_t ordre, const char* court, const char* long_) {
    const std::uint32_t n = s.Ajouter(modeImp, ListeImpMatieres, id, vue, ordre);
    TLigneCatalogueColonne r = s.CatalogueMemoire.Lire(n);
    r.TitreCourt = court;
    r.TitreLong = long_;
    s.CatalogueMemoire.Ecrire(n, r);
  };
  ajouter("ColMatiereCode", 2, "Code", "Code");
  ajouter("ColMatiereLibelle", 3, "Libellé", "Libellé");
  ajouter("ColMatiereEffectifParGroupe", 4, "Eff.", "Effectif par groupe");
  essai::TFausseListeParametrable l;
  l.ListeColonnes = {{"ColMatiereCouleur", 24, 1, true, true, nullptr},
                     {"ColMatiereCode", 60, 2, true, true, nullptr},
                     {"ColMatiereLibelle", 120, 3, true, true, nullptr},
                     {"ColMatiereEffectifParGroupe", 60, 4, true, true, nullptr}};
  TTableImpressionListe imp(ColonnesImpressionMatieres, s.CatalogueMemoire, modeImp, ListeImpMatieres);
  imp.DefinirColonnes(l, false);
  ASSERT_EQ(imp.Definies.size(), 4u);
  TLigneImpression a, b;
  a.Numero = 1;
  a.Couleur = 0x0000FF;  // red
  a.Textes = {"", "MATHS", "Mathematiques appliquees a la physique", "", "12", ""};
  b.Numero = 2;
  b.Couleur = 0x00FF00;
  b.Textes = {"", "LAT", "Latin", "", "-", ""};
  imp.Lignes = {a, b};
  TPageImpression page(imp);
  const QImage im = Rendu(page, "impression-liste-matieres");

  // Header row: silver inside black borders; the palette picture in the colour column.
  const TRect code = page.Cellule(1, 0);
  EXPECT_TRUE(sombre(im, code.Left, code.Top + 5));
  EXPECT_TRUE(sombre(im, code.Left + 5, code.Bottom - 1));
  EXPECT_EQ(QColor(im.pixel(code.Left + 2, code.Top + 2)), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(sombreDans(im, code.Reduit(3)));  // its caption
  const TRect couleur = page.Cellule(0, 0);
  EXPECT_NE(QColor(im.pixel(couleur.Left + 12, couleur.Top + 12)), QColor(0xC0, 0xC0, 0xC0));
  // Data rows: the subject colour fills its cell; white cells with their text.
  const TRect c1 = page.Cellule(0, 1), c2 = page.Cellule(0, 2);
  EXPECT_EQ(QColor(im.pixel(c1.Left + 12, c1.Top + 12)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(im.pixel(c2.Left + 12, c2.Top + 12)), QColor(0, 255, 0));
  const TRect lib = page.Cellule(2, 1);
  EXPECT_EQ(QColor(im.pixel(lib.Left + 2, lib.Top + 2)), QColor(Qt::white));
  // A label wider than its cell stays inside it, shortened.
  EXPECT_TRUE(sombreDans(im, {lib.Right - 30, lib.Top + 3, lib.Right - 2, lib.Bottom - 3}));
  EXPECT_FALSE(sombreDans(im, {lib.Right - 2, lib.Top + 1, lib.Right - 1, lib.Bottom - 1}));
  // The headcount is right-aligned: text in the cell's right end, none in its left half.
  const TRect eff = page.Cellule(3, 1);
  EXPECT_TRUE(sombreDans(im, {eff.Right - 16, eff.Top + 3, eff.Right - 2, eff.Bottom - 3}));
  EXPECT_FALSE(sombreDans(im, {eff.Left + 2, eff.Top + 2, eff.Left + eff.Largeur() / 2, eff.Bottom - 2}));
}

class TToile : public QWidget {
 public:
  std::function<void(QPainter&)> Peindre;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(PoliceKit("Arial", 8));
    if (Peindre) Peindre(p);
  }
};

TEST_F(ImpressionsListesQt, LEnteteDesListesDImpressionPourLeGenreCourant) {
  std::uint8_t genre = 2;
  TPeintreEnteteListesImpression peintre([&] { return genre; });
  TLigneCatalogueColonne ligne;
  ligne.TitreCourt = "Nom";
  ligne.TitreLong = "Nom du professeur";
  TToile toile;
  toile.resize(200, 24);
  bool dessine = false;
  toile.Peindre = [&](QPainter& p) { dessine = peintre.Dessiner(p, {0, 0, 200, 24}, ListeImpProfesseurs, ligne); };
  QImage im = Rendu(toile, "impression-entete-professeurs");
  EXPECT_TRUE(dessine);
  EXPECT_FALSE(sombreDans(im, {0, 0, 200, 4}));  // 4 pixels from the top
  EXPECT_TRUE(sombreDans(im, {0, 4, 200, 20}));
  EXPECT_FALSE(sombreDans(im, {0, 4, 30, 24}));  // centred
  EXPECT_FALSE(sombreDans(im, {170, 4, 200, 24}));
  genre = 1;  // the subjects' display
  im = Rendu(toile, "impression-entete-autre-genre");
  EXPECT_FALSE(dessine);
  EXPECT_FALSE(sombreDans(im, {0, 0, 200, 24}));
}

}  // namespace
}  // namespace brevanor
