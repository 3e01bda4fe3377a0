/*
 * Shows one model through three stacked lists and turns a row selection in the first into new
 * contents for the third. A refresh runs one way: Actualiser has the model recompute, Rafraichir
 * sets the row counts and the selection, and the paint callbacks read the model's vectors by rank
 * at each draw. A selection goes back through SurSelection and reloads the services alone. Entre
 * keeps Rafraichir idle unless the display has been entered, and EnRafraichissement keeps a
 * selection set by code from being taken for the user's.
 */
#include "forecast/distribution/FicheRepartitionParDiscipline.h"

#include <QPainter>
#include <algorithm>

#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"

namespace brevanor {

namespace {

constexpr int frdMarge = 3, frdDecalage = 2, frdTitre = 20;
// frdCellule reads a background of 0 as "no fill", so a fill colour added here cannot be black.
constexpr TColor frdAccent = 0x00D8E4E4, frdEntete = 0x00805020, frdTotal = 0x00C8D8F0;

QString frdTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

struct TColonneDiscipline {
  const char* Titre;
  const char* SousTitre;
  int Largeur;
};
// The position in this table is also the index into a row's Textes, and the totals list takes its
// widths from entry c + 1, so reordering it shifts both. The fifth title is empty because the
// fourth's is drawn across the two columns.
constexpr TColonneDiscipline frdColonnes[NombreColonnesRepartitionDiscipline] = {
    {"FicAffRepartitionParDisciplineDiscipline", "", 160},
    {"FicAffRepartitionParDisciplineEnseignantPropose", "", 150},
    {"FicAffRepartitionParDisciplineApport", "", 60},
    {"FicAffRepartitionParDisciplineHeuresAffectees", "FicAffRepartitionParDisciplineDisc", 60},
    {"", "FicAffRepartitionParDisciplineHorsDisc", 60},
    {"FicAffRepartitionParDisciplineInutilisee", "", 90},
    {"FicAffRepartitionParDisciplineHeuresSup", "", 60},
    {"FicAffRepartitionParDisciplineEcart", "", 60}};
constexpr std::pair<const char*, int> frdColonnesServices[] = {{"FicAffRepartitionParDisciplineDiscipline", 160},
                                                              {"FicAffRepartitionParDisciplineMatiere", 150},
                                                              {"FicAffRepartitionParDisciplineClasse", 100},
                                                              {"FicAffRepartitionParDisciplineDuree", 60}};

// A list without title rows, here the totals, is also made unselectable. The row height of 17 is
// the figure Disposer multiplies when it sizes the totals, so the two change together.
TBVSkinListe* frdListe(QWidget* parent, int titres) {
  auto* l = new TBVSkinListe(parent);
  l->SetFixedRows(titres);
  if (TZoKStringList* interne = l->ListeInterne()) interne->SetDefaultRowHeight(17);
  l->SetZoKOptions(titres == 0 ? SansSelection : 0);
  l->SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l->SurAvancer = [](QWidget*, TListCoord) { return true; };
  return l;
}

// A cell's text over its background, bold or italic, right-aligned for the durations.
void frdCellule(TBVSkinListe& l, TRect& rect, const std::string& texte, TColor fond, bool gras, bool italique,
                bool droite, TColor encre = 0) {
  // Past this test the font and pen changes sit between save and restore, so a bold or white cell
  // does not pass its style on to the next one drawn with the same painter.
  if (l.Canevas() == nullptr) return;
  QPainter& p = *l.Canevas();
  p.save();
  if (fond != 0) p.fillRect(VersQRect(rect), VersQColor(fond));
  QFont f = p.font();
  f.setBold(gras);
  f.setItalic(italique);
  p.setFont(f);
  p.setPen(VersQColor(encre));
  DessinerTexteCelluleSansFond(p, rect, frdMarge, frdDecalage, QString::fromStdString(texte),
                               droite ? static_cast<int>(DT_RIGHT) : 0);
  p.restore();
}

}  // namespace

// Members are initialised in the order the header declares them: the panel has to stay declared
// before the titles and lists that take it as parent. Nothing is loaded here; the rows come with
// Entrer.
TFicheRepartitionParDiscipline::TFicheRepartitionParDiscipline(TContexteApplication& contexte, std::int32_t numeroBase,
                                                               QWidget* parent)
    : TFormAffichageZOK(parent),
      PanelRepartitionParDiscipline(new TBVSkinPanel(this)),
      TitreDiscipline(new TBVSkinPanelTitre(PanelRepartitionParDiscipline)),
      PanelTitreService(new TBVSkinPanelTitre(PanelRepartitionParDiscipline)),
      ListeInfosDiscipline(frdListe(PanelRepartitionParDiscipline, 2)),
      ListeCumul(frdListe(PanelRepartitionParDiscipline, 0)),
      ListeServices(frdListe(PanelRepartitionParDiscipline, 1)),
      ModeleFiche(std::make_unique<TModeleRepartitionParDiscipline>(contexte, numeroBase)) {
  resize(900, 520);
  PanelRepartitionParDiscipline->BevelOuter = bvNone;
  TitreDiscipline->SetTypeTitre(TT_Principal);
  PanelTitreService->SetTypeTitre(TT_Principal);
  ConstruireListes();
}

TFicheRepartitionParDiscipline::~TFicheRepartitionParDiscipline() = default;

QWidget* TFicheRepartitionParDiscipline::ControlePrincipal() { return PanelRepartitionParDiscipline; }

// Each callback captures the display and its column index and looks the row up when it draws. The
// model can therefore replace its vectors without the columns being built again, provided the row
// counts are then reset by Rafraichir.
void TFicheRepartitionParDiscipline::ConstruireListes() {
  TBVSkinListe& l = *ListeInfosDiscipline;
  for (std::size_t c = 0; c < NombreColonnesRepartitionDiscipline; ++c)
    l.AjouterColonne(
        std::to_string(c + 1), frdColonnes[c].Largeur, {}, {},
        [this, c](TZoKCustomList*, int, int r, TListZoKDrawState etat, TRect& rect) {
          // List rows count the two title rows, ranks do not: row 2 is rank 0. The test on the
          // next lines also covers draws made after Sortir has emptied the vector.
          const int rang = r - ListeInfosDiscipline->FixedRows();
          const auto& lignes = ModeleFiche->Lignes;
          if (rang < 0 || rang >= static_cast<int>(lignes.size())) return;
          const TLigneRepartitionDiscipline& ligne = lignes[static_cast<std::size_t>(rang)];
          const bool selectionnee = (etat & gdSelected) != 0;
          // A selected total gets no accent fill, which would cover the list's selection colour
          // under the white text. Italic marks the second column of a row flagged NonAffecte, and
          // the columns from the third on are right-aligned.
          frdCellule(*ListeInfosDiscipline, rect, ligne.Textes[c], ligne.EstTotal() && !selectionnee ? frdAccent : 0,
                     ligne.EstTotal(), ligne.NonAffecte && c == 1, c >= 2, selectionnee ? 0x00FFFFFF : 0);
        },
        {},
        [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
          if (r == 0 && (c == 3 || c == 4)) {
            // The assigned hours' title over both their columns: each cell draws its part.
            TRect deux = rect;
            const int w4 = ListeInfosDiscipline->GetLargeurColonneNommee("4");
            const int w5 = ListeInfosDiscipline->GetLargeurColonneNommee("5");
            // Both cells compute the same double rectangle. With two widths of 60 and the fourth
            // column at 200, column 3 extends 200-260 to 320 and column 4 moves its left from 260
            // back to 200; each then draws the centred title clipped to its own cell, and the
            // halves meet.
            if (c == 3) deux.Right += w5; else deux.Left -= w4;
            if (ListeInfosDiscipline->Canevas() != nullptr) {
              QPainter& p = *ListeInfosDiscipline->Canevas();
              p.save();
              p.setClipRect(VersQRect(rect));
              QFont f = p.font();
              f.setBold(true);
              p.setFont(f);
              p.setPen(Qt::black);
              DessinerTexteCelluleSansFond(p, deux, frdMarge, frdDecalage, frdTexte(frdColonnes[3].Titre), DT_CENTER);
              p.restore();
            }
            return;
          }
          const char* cle = r == 0 ? frdColonnes[c].Titre : frdColonnes[c].SousTitre;
          if (cle[0] != '\0') frdCellule(*ListeInfosDiscipline, rect, TraduireOuCle(cle), 0, true, false, false);
        });
  l.SurSelection = [this](QWidget*) {
    // Rafraichir clears and restores the selection itself; without this test those steps would
    // reach the model as choices of the user.
    if (EnRafraichissement) return;
    const int rang = ListeInfosDiscipline->NombreLignesSelectionnees() > 0
                         ? static_cast<int>(ListeInfosDiscipline->LigneSelectionnee(1)) - 1
                         : -1;
    ModeleFiche->Selectionner(rang);
    RafraichirServices();
  };
  // The totals: seven columns under the second to the eighth, white bold on the header colour.
  for (std::size_t c = 0; c + 1 < NombreColonnesRepartitionDiscipline; ++c)
    ListeCumul->AjouterColonne(std::to_string(c + 1), frdColonnes[c + 1].Largeur, {}, {},
                               [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
                                 if (r < 0 || r > 1) return;
                                 frdCellule(*ListeCumul, rect, ModeleFiche->Cumuls[static_cast<std::size_t>(r)][c],
                                            frdEntete, true, false, c >= 1, 0x00FFFFFF);
                               });
  for (std::size_t c = 0; c < std::size(frdColonnesServices); ++c)
    ListeServices->AjouterColonne(
        std::to_string(c + 1), frdColonnesServices[c].second, {}, {},
        [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
          const int rang = r - ListeServices->FixedRows();
          const auto& lignes = ModeleFiche->Services;
          if (rang < 0 || rang >= static_cast<int>(lignes.size())) return;
          const TLigneServiceRepartitionDiscipline& s = lignes[static_cast<std::size_t>(rang)];
          // A service shows its classes and duration; a subtotal its discipline, subject and
          // sum; the total its sum alone.
          const std::string textes[] = {s.Service != 0 ? std::string() : s.TexteDiscipline,
                                        s.Service != 0 ? std::string() : s.TexteMatiere, s.TexteClasses, s.TexteDuree};
          // The total's colour is tested before the subtotal's, so a row carrying both flags is
          // drawn as a total. Rows without a service number are the bold ones.
          frdCellule(*ListeServices, rect, textes[c], s.Total ? frdTotal : s.SousTotal ? frdAccent : 0,
                     s.Service == 0, false, c == 3);
        },
        {},
        [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
          if (r == 0) frdCellule(*ListeServices, rect, TraduireOuCle(frdColonnesServices[c].first), 0, true, false, false);
        });
}

// Entre has to be set before Actualiser, since Rafraichir returns at once while it is false.
// Without an attached Affichage the title keeps its caption.
void TFicheRepartitionParDiscipline::Entrer() {
  Entre = true;
  if (Affichage != nullptr) {
    QString titre;
    NomAffichage(titre);
    TitreDiscipline->SetCaption(titre);
  }
  Actualiser(0);
}

// The rows are dropped while the display is away; the painters then find empty vectors and draw
// nothing until Entrer recomputes them.
void TFicheRepartitionParDiscipline::Sortir() {
  Entre = false;
  ModeleFiche->Lignes.clear();
  ModeleFiche->Services.clear();
}

void TFicheRepartitionParDiscipline::Actualiser(std::uint8_t) {
  // The width level is handed over before the model recomputes, so that the rows are built with
  // the current one. The option is ignored: each call is a full refresh.
  ModeleFiche->NiveauTaille = Disposition.NiveauLargeur;
  ModeleFiche->Actualiser();
  Rafraichir();
}

void TFicheRepartitionParDiscipline::Placer(const TInfosDisposition& disposition, QSize taille,
                                            const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

void TFicheRepartitionParDiscipline::Rafraichir() {
  if (!Entre) return;
  EnRafraichissement = true;
  const TModeleRepartitionParDiscipline& m = *ModeleFiche;
  ListeInfosDiscipline->InitialiserLignes(static_cast<int>(m.Lignes.size()), 2, 0);
  ListeInfosDiscipline->ViderSelection();
  // The model's selection counts from 0 with a negative value for none, the list's lines from 1.
  if (m.Selection >= 0) ListeInfosDiscipline->SelectionnerLigne(m.Selection + 1);
  ListeCumul->SetRowCount(2);
  EnRafraichissement = false;
  RafraichirServices();
  Disposer();
  ListeInfosDiscipline->Invalidate();
  ListeCumul->Invalidate();
}

// Run both by a full refresh and by a selection, and so limited to the services' title and list:
// the discipline rows keep their selection and position.
void TFicheRepartitionParDiscipline::RafraichirServices() {
  const TModeleRepartitionParDiscipline& m = *ModeleFiche;
  PanelTitreService->setVisible(m.ServicesVisibles);
  ListeServices->setVisible(m.ServicesVisibles);
  PanelTitreService->SetCaption(QString::fromStdString(m.TitreServices));
  ListeServices->InitialiserLignes(static_cast<int>(m.Services.size()), 2, 0);
  ListeServices->ViderSelection();
  ListeServices->Invalidate();
}

void TFicheRepartitionParDiscipline::Disposer() {
  const int largeur = PanelRepartitionParDiscipline->width(), hauteur = PanelRepartitionParDiscipline->height();
  TitreDiscipline->setGeometry(0, 0, largeur, frdTitre);
  // The discipline rows over three fifths, the totals' two rows, then the services.
  const int hCumul = 2 * 17 + 26;  // its two rows above the list's bottom band
  // With a height of 520: 500 * 3 / 5 - 60 leaves 240 for the disciplines, the totals start at
  // 260, the services' title at 324 and their list at 344 with 176 left. On a very low panel the
  // heights stop at 0 instead of going negative.
  const int hInfos = std::max(0, (hauteur - frdTitre) * 3 / 5 - hCumul);
  ListeInfosDiscipline->setGeometry(0, frdTitre, largeur, hInfos);
  // The totals start at the left edge of column "2", so that their first column falls under it.
  const int decalage = ListeInfosDiscipline->XColonneNommee("2");
  ListeCumul->setGeometry(std::max(0, decalage), frdTitre + hInfos, std::max(0, largeur - decalage), hCumul);
  const int haut = frdTitre + hInfos + hCumul + 4;
  PanelTitreService->setGeometry(0, haut, largeur, frdTitre);
  ListeServices->setGeometry(0, haut + frdTitre, largeur, std::max(0, hauteur - haut - frdTitre));
}

}  // namespace brevanor
