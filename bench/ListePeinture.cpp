// One 800 x 600 screen of a skinned list with 12 named columns over 1,000, 100,000 and
// 1,000,000 data rows: a full paint, and a scroll by one page followed by its paint. The
// cell painters read a plain array of texts through the list's data walk (save, first,
// next..., restore). Beside it, a QTableView over a QAbstractTableModel that answers the
// same cells, painted and scrolled the same way.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "app/persistence/ModulesDuProgramme.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ModulesKit.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

using namespace brevanor;

namespace {

constexpr int colonnes = 12;

// The texts of a row: the same for every row but the number, as a plain array would hold them.
struct TDonnees {
  std::vector<QString> Mots;
  explicit TDonnees() {
    for (int c = 0; c < colonnes; ++c) Mots.push_back(QStringLiteral("Colonne %1").arg(c));
  }
  QString Texte(int ligne, int colonne) const {
    return colonne == 0 ? QString::number(ligne) : Mots[static_cast<std::size_t>(colonne)];
  }
};

struct TBancListe {
  QWidget Fenetre;
  TBVSkinListe* Liste;
  TDonnees Donnees;
  int Courante = 0;
  explicit TBancListe(int lignes) : Liste(new TBVSkinListe(&Fenetre)) {
    Fenetre.resize(800, 600);
    Liste->setGeometry(0, 0, 800, 600);
    for (int c = 0; c < colonnes; ++c)
      Liste->AjouterColonne("C" + std::to_string(c), 80, "", {}, [this, c](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) {
        DessinerTexteCellule(*l->Canevas(), r, 2, 0, Donnees.Texte(Courante, c), DT_VCENTER | DT_SINGLELINE);
      });
    Liste->SetFixedCols(0);
    Liste->SetRowCount(lignes + 1);
    Liste->SurAccederAuPremier = [this](QWidget*, TListCoord c) {
      Courante = c.Y;
      return true;
    };
    Liste->SurAvancer = [this](QWidget*, TListCoord) {
      ++Courante;
      return true;
    };
    Fenetre.show();
  }
};

class TModele : public QAbstractTableModel {
 public:
  TModele(int lignes) : Lignes(lignes) {}
  int rowCount(const QModelIndex&) const override { return Lignes; }
  int columnCount(const QModelIndex&) const override { return colonnes; }
  QVariant data(const QModelIndex& i, int role) const override {
    return role == Qt::DisplayRole ? QVariant(Donnees.Texte(i.row() + 1, i.column())) : QVariant();
  }

 private:
  int Lignes;
  TDonnees Donnees;
};

void ListeEcran(benchmark::State& etat) {
  TBancListe banc(static_cast<int>(etat.range(0)));
  QImage image(800, 600, QImage::Format_ARGB32);
  for (auto _ : etat) {
    banc.Liste->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}

void ListePage(benchmark::State& etat) {
  TBancListe banc(static_cast<int>(etat.range(0)));
  QImage image(800, 600, QImage::Format_ARGB32);
  TZoKStringList* l = banc.Liste->ListeInterne();
  const int page = l->VisibleRowCount();
  for (auto _ : etat) {
    int haut = l->LigneHaut() + page;
    if (haut > l->HautGaucheMax().Y) haut = 1;
    l->SetLigneHaut(haut);
    banc.Liste->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}

struct TBancVue {
  QTableView Vue;
  TModele Modele;
  explicit TBancVue(int lignes) : Modele(lignes) {
    Vue.setModel(&Modele);
    Vue.resize(800, 600);
    Vue.verticalHeader()->setDefaultSectionSize(24);
    Vue.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Vue.horizontalHeader()->setDefaultSectionSize(80);
    Vue.show();
  }
};

void VueEcran(benchmark::State& etat) {
  TBancVue banc(static_cast<int>(etat.range(0)));
  QImage image(800, 600, QImage::Format_ARGB32);
  for (auto _ : etat) {
    banc.Vue.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}

void VuePage(benchmark::State& etat) {
  TBancVue banc(static_cast<int>(etat.range(0)));
  QImage image(800, 600, QImage::Format_ARGB32);
  QScrollBar* barre = banc.Vue.verticalScrollBar();
  for (auto _ : etat) {
    int v = barre->value() + barre->pageStep();
    if (v > barre->maximum()) v = 0;
    barre->setValue(v);
    banc.Vue.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}

BENCHMARK(ListeEcran)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(VueEcran)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListePage)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(VuePage)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  DemarrerModulesDuProgramme();
  // The kit's modules after the program's: its pictures and cursors come with them.
  const std::span<const TModule> modulesKit[] = {ModulesKit()};
  TModules::Demarrer(modulesKit);
  {
    TContexteKit kit;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  ArreterModulesDuProgramme();
  return 0;
}
