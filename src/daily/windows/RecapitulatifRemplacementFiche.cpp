// The replacement summary display.
#include "daily/windows/RecapitulatifRemplacementFiche.h"

#include <QPainter>
#include <QPushButton>
#include <stdexcept>

#include "containers/TypesIndex.h"
#include "daily/windows/ChoixDateFrame.h"
#include "core/objects/Traduction.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Matieres.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

// This one name both registers and withdraws the class, so the two calls at the end must go on
// sharing it.
constexpr const char* frrClasse = "TFicheRecapitulatifRemplacement";
// The titles follow the column order that LargeurColonne and paintEvent also assume: four text
// columns (0 to 3), then the durations from column 4. Moving a title means moving its width and
// its drawing with it.
constexpr TChaineDeRessource RS_FrrTitres[TVueRecapitulatifRemplacement::NombreColonnes] = {
    {"FicheRecapitulatifRemplacement_RS_Remplacant", "Remplaçant"},
    {"FicheRecapitulatifRemplacement_RS_Matiere", "Matière"},
    {"FicheRecapitulatifRemplacement_RS_Remplace", "Remplacé"},
    {"FicheRecapitulatifRemplacement_RS_Classes", "Classes"},
    {"FicheRecapitulatifRemplacement_RS_P1", "P1"},
    {"FicheRecapitulatifRemplacement_RS_P2", "P2"},
    {"FicheRecapitulatifRemplacement_RS_Etab", "Etab"},
    {"FicheRecapitulatifRemplacement_RS_Autre", "Autre"},
    {"FicheRecapitulatifRemplacement_RS_Total", "Total"},
    {"FicheRecapitulatifRemplacement_RS_Pondere", "Pondéré"},
};
constexpr TChaineDeRessource RS_FrrTotal{"FicheRecapitulatifRemplacement_RS_TotalGeneral", "Total général"};

}  // namespace

TVueRecapitulatifRemplacement::TVueRecapitulatifRemplacement(TFicheRecapitulatifRemplacement& fiche, QWidget* parent)
    : QWidget(parent), Fiche(fiche) {}

// A column out of range has width 0, so it adds nothing to a sum. The ten widths come to 772
// pixels.
int TVueRecapitulatifRemplacement::LargeurColonne(int colonne) {
  static constexpr int largeurs[NombreColonnes] = {150, 90, 120, 110, 48, 48, 48, 48, 55, 55};
  return colonne >= 0 && colonne < NombreColonnes ? largeurs[colonne] : 0;
}

// The left edge is the sum of the widths before the column: column 4 starts at 150 + 90 + 120 +
// 110 = 470. Row 3 starts at 3 * 19 = 57.
QRect TVueRecapitulatifRemplacement::RectangleCellule(int ligne, int colonne) const {
  int x = 0;
  for (int k = 0; k < colonne; ++k) x += LargeurColonne(k);
  return {x, ligne * HauteurLigne, LargeurColonne(colonne), HauteurLigne};
}

// Two rows are added to the lines shown, for the headers and the grand total: 5 lines give 7 * 19
// = 133 pixels. The height follows the folding, which is why Disposer has to run after each change
// of the lines.
QSize TVueRecapitulatifRemplacement::sizeHint() const {
  int largeur = 0;
  for (int k = 0; k < NombreColonnes; ++k) largeur += LargeurColonne(k);
  return {largeur, (static_cast<int>(Fiche.Recapitulatif().NombreLignesAffichees()) + 2) * HauteurLigne};
}

// Draws from top to bottom: headers, one row per line shown, grand total. Nothing is computed
// here; the lines and totals are those left by the last Actualiser or ChoisirNiveau.
void TVueRecapitulatifRemplacement::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  TRecapitulatifRemplacement& recap = Fiche.Recapitulatif();
  TNetBase* base = recap.BaseRecap();
  QFont normale = font(), grasse = font();
  grasse.setBold(true);
  p.setFont(grasse);
  for (int k = 0; k < NombreColonnes; ++k) {
    const QRect r = RectangleCellule(0, k);
    p.fillRect(r, VersQColor(jeu.Legere));
    p.setPen(Qt::gray);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, QString::fromStdString(TexteRessource(RS_FrrTitres[k])));
  }
  // Draws the durations of one row right-aligned from column 4 on, duration k going to column 4 +
  // k. The last argument goes straight to TexteDuree: true for the total rows, false for a single
  // replacement.
  const auto durees = [&](int ligne, const TDureesRecapitulatif& d, bool toujours) {
    for (int k = 0; k < NombreDureesRecap; ++k)
      p.drawText(RectangleCellule(ligne, 4 + k).adjusted(2, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight,
                 QString::fromStdString(recap.TexteDuree(d[static_cast<std::size_t>(k)], toujours)));
  };
  const std::uint32_t n = recap.NombreLignesAffichees();
  // Ranks count from 1 and row 0 holds the headers, so a rank is also its row number.
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    TypeLigneRecapitulatifRemplacement l;
    // A line that cannot be read leaves its row white; the rows after it keep their places.
    if (!recap.LireLigne(rang, l)) continue;
    const int y = static_cast<int>(rang);
    const QRect ligne(0, y * HauteurLigne, width(), HauteurLigne);
    p.fillRect(ligne, l.EstTotal ? VersQColor(jeu.Claire) : QColor(Qt::white));
    p.setFont(l.EstTotal ? grasse : normale);
    p.setPen(Qt::black);
    // The first column has two uses: the teacher's name on a total line, the place of the
    // replacement on the others. The total lines then leave columns 1 to 3 empty.
    const QString premiere = QString::fromStdString(
        l.EstTotal ? TAccesProfesseurs::GetNomFormate(base, l.Remplacant, 3) : TextePlaceRecapitulatif(base, l));
    p.drawText(RectangleCellule(y, 0).adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, premiere);
    if (!l.EstTotal) {
      p.drawText(RectangleCellule(y, 1).adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 QString::fromStdString(TMatiere::LibelleDe(base, l.MatiereRemplacement)));
      p.drawText(RectangleCellule(y, 2).adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 QString::fromStdString(recap.TexteProfesseursRemplaces(l)));
      p.drawText(RectangleCellule(y, 3).adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 QString::fromStdString(recap.TexteClassesRemplacees(l)));
    }
    durees(y, l.Durees, l.EstTotal);
  }
  // The grand total: bold, white on the totals colour.
  const int y = static_cast<int>(n) + 1;
  p.fillRect(QRect(0, y * HauteurLigne, width(), HauteurLigne), VersQColor(jeu.Foncee));
  p.setFont(grasse);
  p.setPen(Qt::white);
  p.drawText(RectangleCellule(y, 0).adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
             QString::fromStdString(TexteRessource(RS_FrrTotal)));
  durees(y, recap.Totaux, true);
}

// Builds the model first, then the date frame, the view and the buttons. Disposer comes last
// because it reads the height of the frame, the size of the view and the list of buttons.
TFicheRecapitulatifRemplacement::TFicheRecapitulatifRemplacement(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent), Recap(std::make_unique<TRecapitulatifRemplacement>(base)) {
  // The print model works on *Recap. Recap is declared before it in the class, so it is destroyed
  // after it.
  Impression = std::make_unique<TRecapitulatifRemplacementPourImpression>(*Recap);
  Impression->SurActualisation = [this]() { Actualiser(0); };
  // The default selection is read again at each call, so it follows the current display. It stays
  // empty when that display's resource kind is not 0 or when its selection can't be had; the
  // elements are numbered from 1. The member is public, so a caller may put another source in its
  // place.
  ProfesseursSelectionnes = []() {
    std::vector<std::uint32_t> r;
    const std::uint8_t affichage = GenreAffichageCourant();
    TypeTableauIndices elements;
    if (GenreRessourceDAffichage(affichage) == 0 && RessourcesSelectionnees(affichage, elements))
      for (std::uint32_t i = 1; i <= elements.Nombre(); ++i) r.push_back(elements.Element(i));
    return r;
  };
  Panneau = new QWidget(this);
  ChoixDates = new TFrameChoixDates(Panneau);
  ChoixDates->SurChangement = [this](QObject*, double debut, double fin) {
    Recap->DateDebut = debut;
    Recap->DateFin = fin;
    Actualiser(0);
  };
  // The period given back by the preparation is written to the summary, so that the frame and the
  // calculation start from the same dates.
  const TPeriodeDates periode = PreparerChoixDatesListe(*ChoixDates, base, Recap->DateDebut, Recap->DateFin);
  Recap->DateDebut = periode.Debut;
  Recap->DateFin = periode.Fin;
  // Created here, but it listens only from Entrer on.
  Abonnement = std::make_unique<TAbonneListeQuotidienne>(this, [this](bool) { Actualiser(0); });
  Vue = new TVueRecapitulatifRemplacement(*this, Panneau);
  for (std::uint8_t k = 1; k <= 2; ++k) {
    auto* b = new QPushButton(QString::number(k), Panneau);
    // The level is captured by value, so each button keeps its own number after the loop.
    QObject::connect(b, &QPushButton::clicked, this, [this, k]() { ChoisirNiveau(k); });
    BoutonsNiveau.push_back(b);
  }
  Disposer();
}

// Unsubscribes while the form and its view still exist, since the subscription's callback runs
// Actualiser on them.
TFicheRecapitulatifRemplacement::~TFicheRecapitulatifRemplacement() { Abonnement->Desabonner(); }

// Changes made while the display was left were not heard, so entering it computes the summary
// again as well as subscribing.
void TFicheRecapitulatifRemplacement::Entrer() {
  Abonnement->Abonner(Recap->BaseRecap());
  Actualiser(0);
}

void TFicheRecapitulatifRemplacement::Sortir() { Abonnement->Desabonner(); }

// Computes everything again for the selected teachers and keeps the current level; the option is
// ignored. With no selection function the list of teachers is empty. The layout comes before the
// repaint because the number of lines sets the height of the view.
void TFicheRecapitulatifRemplacement::Actualiser(std::uint8_t) {
  Recap->CalculerRecapitulatif(ProfesseursSelectionnes ? ProfesseursSelectionnes() : std::vector<std::uint32_t>{},
                               Recap->Niveau, true);
  Disposer();
  Vue->update();
}

// Folds or unfolds the lines already computed, without a new calculation. The view still has to be
// laid out again, as its number of rows changes.
void TFicheRecapitulatifRemplacement::ChoisirNiveau(std::uint8_t niveau) {
  Recap->AppliquerNiveau(niveau);
  Disposer();
  Vue->update();
}

// Stacks the date frame, the row of level buttons and the view. Buttons 24 wide every 26 pixels
// stand at x = 0 and 26; the view starts 24 pixels below their top and takes exactly its sizeHint.
void TFicheRecapitulatifRemplacement::Disposer() {
  const int haut = ChoixDates->height() + 4;
  for (std::size_t k = 0; k < BoutonsNiveau.size(); ++k)
    BoutonsNiveau[k]->setGeometry(static_cast<int>(k) * 26, haut, 24, 20);
  const QSize taille = Vue->sizeHint();
  Vue->setGeometry(0, haut + 24, taille.width(), taille.height());
}

void TFicheRecapitulatifRemplacement::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  // The width the list needs; the height stays the host's, which the list beside takes too.
  taille.setWidth(std::max(Vue->sizeHint().width(), ChoixDates->width()));
}

// Starts again from the whole year before the frame adjusts the period. Places count from 0, so
// the last one of 52 weeks is 52 * PasParSemaine - 1: with 50 steps a week, 2599.
void TFicheRecapitulatifRemplacement::DatesModifiees() {
  const TPlacesAnnuelles places(Recap->BaseRecap());
  Recap->DateDebut = places.DateDePlaceAnnuelle(0);
  Recap->DateFin = places.DateDePlaceAnnuelle(static_cast<std::int64_t>(52) * places.PasParSemaine() - 1);
  const TPeriodeDates periode = PreparerChoixDatesListe(*ChoixDates, Recap->BaseRecap(), Recap->DateDebut, Recap->DateFin);
  Recap->DateDebut = periode.Debut;
  Recap->DateFin = periode.Fin;
  Actualiser(0);
}

// The base is asked for at each creation of the display, not at registration, so the display opens
// on the base of that moment. Without one the creation throws.
void EnregistrerFicheRecapitulatifRemplacement(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(frrClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("récapitulatif des remplacements sans base ouverte");
    return new TFicheRecapitulatifRemplacement(b);
  });
  // The print gets the summary only while this display is the current one: with no work groups, or
  // with another display in front, the cast gives null and so does the source.
  SourceRecapitulatifRemplacement() = []() -> IRecapitulatifRemplacement* {
    const TGroupesDeTravailApp* groupes = EtatAffichages().Groupes;
    auto* f = dynamic_cast<TFicheRecapitulatifRemplacement*>(groupes != nullptr ? groupes->FicheAffichageCourante()
                                                                                : nullptr);
    return f != nullptr ? &f->ModeleImpression() : nullptr;
  };
}

void RetirerFicheRecapitulatifRemplacement() {
  RetirerClasseFiche(frrClasse);
  SourceRecapitulatifRemplacement() = nullptr;
}

}  // namespace brevanor
