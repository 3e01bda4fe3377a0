/*
 * Draws the small legend window that explains a diagnostic card: two headings, lines of comment
 * under them, and two lists whose rows pair coloured squares or a picture with a text. Creer
 * builds the controls once through Dessiner; after that Montrer gives the model a source, refits
 * the row counts, has Disposer stack the controls again and moves the window beside the card. The
 * lists store no content, since PeindreCellule asks for the entry of a cell at the moment it is
 * painted. Cacher and an accepted close both end in the model's Fermer.
 */
#include "ui/engine/FicheLegende.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <vector>

#include "model/reference/TypesDispo.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

namespace {
// The designed layout, in client coordinates.
constexpr int legendeLargeur = 560, legendeMarge = 6, legendeHauteurLigne = 18, legendeLargeurCarre = 11;

QString legendeTexte(const std::string& texte) { return QString::fromStdString(texte); }


// The bounds given here are provisional: Disposer gives the panel its place, and a new panel that
// is not passed to poser there would stay at the top left corner.
TBVSkinPanel* legendePanneau(QWidget* parent, const char* nom) {
  return CreerControleNomme<TBVSkinPanel>(parent, nom, {0, 0, legendeLargeur, legendeHauteurLigne});
}

// The controls of a comment line, one after the other from the left at their own width.
void legendeAligner(std::initializer_list<QWidget*> controles) {
  // The captions must be set before this runs, because a label's width is measured from its text.
  // A caption 30 pixels wide gets 34, so the next control starts at x = 34; a picture is not a
  // TBVLabel and keeps the width it was created with.
  int x = 0;
  for (QWidget* c : controles) {
    int largeur = c->width();
    if (auto* l = dynamic_cast<TBVLabel*>(c)) largeur = l->fontMetrics().horizontalAdvance(l->Caption()) + 4;
    c->setGeometry(x, 0, largeur, legendeHauteurLigne);
    x += largeur;
  }
}

// The list shows its rows without scroll bars, so its height must cover them all; the height given
// here lasts until Disposer sets the real one. With no fixed row or column, row 0 is already an
// entry of the legend.
TZoKStringList* legendeListe(QWidget* parent, const char* nom, int lignes) {
  auto* l = CreerControleNomme<TZoKStringList>(parent, nom, {0, 0, legendeLargeur, legendeHauteurLigne * lignes});
  l->Editable = false;
  l->SetBorderStyle(bsNone);
  l->SetScrollBars(ssNone);
  l->SetFixedRows(0);
  l->SetFixedCols(0);
  l->SetZoKOptions(SansSelection);
  l->SetDefaultRowHeight(legendeHauteurLigne);
  l->SetRowCount(lignes);
  return l;
}

// A row of the lists with its line.
int legendeHauteurRangee(const TZoKStringList& l) { return l.DefaultRowHeight() + l.ListLineWidth(); }

// QRect's right() and bottom() are the last pixels inside, while the model's rectangle ends just
// after them. QRect(10, 20, 100, 50) has right 109 and bottom 69, and becomes {10, 20, 110, 70}.
TRectangleFenetre legendeRectangle(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }
}  // namespace

TFicheLegendeDiagnostic::TFicheLegendeDiagnostic(TContexteApplication& contexte, QWidget* owner)
    : TBVSkinFormArrondie(owner), Contexte(contexte) {}

// Windows are to be made here and not by the constructor alone, which leaves the control pointers
// null; Montrer uses the lists without testing them.
TFicheLegendeDiagnostic* TFicheLegendeDiagnostic::Creer(TContexteApplication& contexte, TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFicheLegendeDiagnostic, &TFicheLegendeDiagnostic::Dessiner>("TFicheLegendeDiagnostic",
                                                                                         skin, contexte);
}

void TFicheLegendeDiagnostic::Dessiner() {
  setObjectName("FicheLegendeDiagnostic");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  // Above all windows, never taking the focus from the card that asked for it.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
  TModeleLegendeDiagnostic& m = ModeleFenetre;
  // The model is prepared before its title and captions are read below.
  m.Creer();
  SetCaption(legendeTexte(m.Titre));
  SetClientWidth(legendeLargeur);

  PanelLegendeDiagnostic = new QWidget(this);
  PanelLegendeDiagnostic->setObjectName("PanelLegendeDiagnostic");
  QWidget* p = PanelLegendeDiagnostic;
  // The control's name is also the key of its caption in the model, so renaming one here means
  // renaming the key too. The width of 10 is provisional: legendeAligner or Disposer replaces it.
  const auto libelle = [&m](QWidget* parent, const char* nom) {
    TBVLabel* l = CreerLibelleFiche(parent, nom, {0, 0, 10, legendeHauteurLigne});
    l->SetCaption(legendeTexte(m.Libelles[nom]));
    return l;
  };
  LabelMatiere = libelle(p, "LabelMatiere");
  QFont gras = LabelMatiere->font();
  gras.setBold(true);
  LabelMatiere->setFont(gras);
  PanelCommentaireMatiere = legendePanneau(p, "PanelCommentaireMatiere");
  LabelMatiereRouge = libelle(PanelCommentaireMatiere, "LabelMatiereRouge");
  LabelContrainteMatiere = libelle(PanelCommentaireMatiere, "LabelContrainteMatiere");
  LabelRessource = libelle(p, "LabelRessource");
  LabelRessource->setFont(gras);
  PanelCommentaire1Ressource = legendePanneau(p, "PanelCommentaire1Ressource");
  Label1RessourceRouge = libelle(PanelCommentaire1Ressource, "Label1RessourceRouge");
  LabelRessourceOccupeeCours = libelle(PanelCommentaire1Ressource, "LabelRessourceOccupeeCours");
  PanelCommentaire2Ressource = legendePanneau(p, "PanelCommentaire2Ressource");
  Label2RessourceRouge = libelle(PanelCommentaire2Ressource, "Label2RessourceRouge");
  LabelRessourcePlus = libelle(PanelCommentaire2Ressource, "LabelRessourcePlus");
  const auto image = [](QWidget* parent, const char* nom, const char* cle) {
    auto* i = CreerControleNomme<QLabel>(parent, nom, {0, 0, 16, legendeHauteurLigne});
    i->setPixmap(QPixmap::fromImage(ImageParNom(cle)));
    i->setAlignment(Qt::AlignCenter);
    return i;
  };
  ImageVerrouVert = image(PanelCommentaire2Ressource, "ImageVerrouVert", "VerrouVertPetit");
  ImageVerrouRouge = image(PanelCommentaire2Ressource, "ImageVerrouRouge", "VerrouRougePetit");
  LabelRessourceOccupeeVerrou = libelle(PanelCommentaire2Ressource, "LabelRessourceOccupeeVerrou");
  PanelCommentaire3Ressource = legendePanneau(p, "PanelCommentaire3Ressource");
  LabelProfBarre = libelle(PanelCommentaire3Ressource, "LabelProfBarre");
  LabelProfesseurAbsent = libelle(PanelCommentaire3Ressource, "LabelProfesseurAbsent");
  // This comes after the captions and pictures are in place, as the widths are taken from them.
  // The order inside the braces is the order on screen, which puts the two padlocks between the
  // labels of the second resource line.
  legendeAligner({LabelMatiereRouge, LabelContrainteMatiere});
  legendeAligner({Label1RessourceRouge, LabelRessourceOccupeeCours});
  legendeAligner({Label2RessourceRouge, LabelRessourcePlus, ImageVerrouVert, ImageVerrouRouge,
                  LabelRessourceOccupeeVerrou});
  legendeAligner({LabelProfBarre, LabelProfesseurAbsent});

  ListeLegendeMatiere = legendeListe(p, "ListeLegendeMatiere", 2);
  // This row count is final: Disposer changes the rows of ListeLegendeMatiere but takes those of
  // this list as they stand.
  ListeLegendeRessource = legendeListe(p, "ListeLegendeRessource", NombreLignesLegende(LLD_Ressource, true));
  const std::pair<TZoKStringList*, std::uint8_t> listes[] = {{ListeLegendeMatiere, LLD_Matiere},
                                                             {ListeLegendeRessource, LLD_Ressource}};
  for (const auto& [liste, numero] : listes) {
    liste->SupprimerColonnes();
    // The columns are named "1" and "2", the names Disposer uses to set their widths; 100 is a
    // starting width. The number is copied into n because a structured binding cannot be captured
    // directly before C++20.
    for (std::uint8_t colonne : {std::uint8_t{1}, std::uint8_t{2}})
      liste->AjouterColonne(std::to_string(colonne), 100, {}, {},
                            [this, n = numero, colonne](TZoKCustomList* l, int, int ligne, TListZoKDrawState, TRect& r) {
                              PeindreCellule(l, n, colonne, ligne, r);
                            });
  }
  // Disposer reads the list height worked out here, so the two calls keep this order, as they do
  // in Montrer.
  m.AjusterLegende(legendeHauteurRangee(*ListeLegendeMatiere));
  Disposer();
}

// Stacks the controls from the top down with a running y. With H the height of the first list,
// that list starts at 6 + 18 + 18 + 2 = 44 and the second heading at 50 + H. The second list then
// starts at 124 + H when the third comment line is shown and at 106 + H when it is not.
void TFicheLegendeDiagnostic::Disposer() {
  if (PanelLegendeDiagnostic == nullptr) return;
  TModeleLegendeDiagnostic& m = ModeleFenetre;
  const int large = legendeLargeur - 2 * legendeMarge;
  ListeLegendeMatiere->SetRowCount(m.LignesMatiere);
  PanelCommentaire3Ressource->setVisible(m.Commentaire3Visible);
  int y = legendeMarge;
  const auto poser = [&](QWidget* c, int hauteur, int apres) {
    c->setGeometry(legendeMarge, y, large, hauteur);
    y += hauteur + apres;
  };
  poser(LabelMatiere, legendeHauteurLigne, 0);
  poser(PanelCommentaireMatiere, legendeHauteurLigne, 2);
  poser(ListeLegendeMatiere, m.HauteurListeMatiere, legendeMarge);
  poser(LabelRessource, legendeHauteurLigne, 0);
  poser(PanelCommentaire1Ressource, legendeHauteurLigne, 0);
  poser(PanelCommentaire2Ressource, legendeHauteurLigne, 0);
  // A hidden line takes no height, so the list below moves up by 18 pixels.
  if (m.Commentaire3Visible) poser(PanelCommentaire3Ressource, legendeHauteurLigne, 0);
  y += 2;
  poser(ListeLegendeRessource, ListeLegendeRessource->RowCount() * legendeHauteurRangee(*ListeLegendeRessource), 0);
  const auto [colonne1, colonne2] = LargeursColonnesLegende(large);
  for (TZoKStringList* liste : {ListeLegendeMatiere, ListeLegendeRessource}) {
    liste->SetLargeurColonneNommee("1", colonne1);
    liste->SetLargeurColonneNommee("2", colonne2);
  }
  // bottom() is the last pixel inside the list, hence the + 1. The window ends exactly where the
  // list does, with no margin below.
  SetClientHeight(ListeLegendeRessource->geometry().bottom() + 1);
  update();
}

// Paints one cell of either list. An entry that spans both columns is painted twice, once from
// each cell, over the same widened zone; the clip on the real cell lets each pass show its own
// part, so the text reads on without a break.
void TFicheLegendeDiagnostic::PeindreCellule(TZoKCustomList* liste, std::uint8_t numeroListe, std::uint8_t colonne,
                                             int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  const TEntreeLegende e = EntreeLegende(numeroListe, ligne, colonne, ModeleFenetre.ConcerneSemaine);
  TRect zone = rect;
  if (e.Etendue) {
    // Read across both columns: column 1 widened by column 2, column 2 shifted back.
    const auto [colonne1, colonne2] = LargeursColonnesLegende(PanelLegendeDiagnostic->width() - 2 * legendeMarge);
    // With columns of 100 and 448 starting at 0, column 1 widens its zone from 0-100 to 0-548 and
    // column 2 moves its left edge from 100 back to 0. The widths must come from the same total as
    // in Disposer, or the two halves would not meet.
    if (colonne == 1) zone.Right += colonne2;
    else zone.Left -= colonne1;
  }
  p->save();
  const QRect cellule(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  p->setClipRect(cellule);
  p->fillRect(cellule, Qt::white);
  int droite = zone.Left;
  // The squares are 11 wide with one pixel between them. From a left edge of 0 the first starts at
  // 1 and the second at 13, and droite, where the text will begin, goes from 12 to 24. An entry
  // with neither square nor picture starts its text at the left edge.
  int gauche = zone.Left + 1;
  for (TCouleurLegende c : e.Carres) {
    // The colours are read from the context at each painting, so a changed palette shows at the
    // next repaint. A value that is neither Vert nor Rouge is painted orange.
    const std::uint32_t rvb = c == TCouleurLegende::Vert    ? CouleurTypeDispoVert(Contexte)
                              : c == TCouleurLegende::Rouge ? CouleurTypeDispoRouge(Contexte)
                                                            : CouleurTypeDispoOrange(Contexte);
    p->fillRect(QRect(gauche, zone.Top + 1, legendeLargeurCarre, zone.Hauteur() - 2), VersQColor(static_cast<TColor>(rvb)));
    droite = gauche + legendeLargeurCarre;
    gauche += legendeLargeurCarre + 1;
  }
  if (!e.Image.empty()) {
    p->drawImage(QPoint(zone.Left + 2, zone.Top + 2), ImageParNom(std::string(e.Image)));
    // A picture counts as one square for the text, which starts 12 pixels from the left edge in
    // both cases, so the texts of the rows line up.
    droite = zone.Left + 1 + legendeLargeurCarre;
  }
  if (!e.Cle.empty()) {
    TRect texte = zone;
    texte.Left = droite;
    DessinerTexteCelluleSansFond(*p, texte, 2, 0, legendeTexte(TexteModele(e.Cle)),
                                 DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  p->restore();
}

// The order matters: the source decides the rows, the rows decide the window's height through
// Disposer, and PlacerLegende needs that final height from geometry().
void TFicheLegendeDiagnostic::Montrer(IDiagnosticLegendable* source, const QRect& carte, bool premiere) {
  ModeleFenetre.DefinirSource(source);
  ModeleFenetre.AjusterLegende(legendeHauteurRangee(*ListeLegendeMatiere));
  Disposer();
  // Without a kit context the list stays empty and PlacerLegende gets no monitor. The work areas
  // are used, not the full screens.
  std::vector<TRectangleFenetre> moniteurs;
  if (TContexteKit* k = ContexteKit())
    for (const TMoniteur& mo : k->MoniteursEcran())
      moniteurs.push_back({mo.ZoneTravail.Left, mo.ZoneTravail.Top, mo.ZoneTravail.Right, mo.ZoneTravail.Bottom});
  const TRectangleFenetre place =
      PlacerLegende(legendeRectangle(geometry()), legendeRectangle(carte), premiere, moniteurs);
  // Moving before showing keeps the window from appearing first at its old place.
  move(place.Gauche, place.Haut);
  show();
}

// Hiding a widget raises no close event, so the model has to be told here as well as in
// closeEvent.
void TFicheLegendeDiagnostic::Cacher() {
  hide();
  ModeleFenetre.Fermer();
}

// The base class answers first, and a refused close leaves the model and its source as they were.
void TFicheLegendeDiagnostic::closeEvent(QCloseEvent* e) {
  TBVSkinFormArrondie::closeEvent(e);
  if (e->isAccepted()) ModeleFenetre.Fermer();
}

void TFicheLegendeDiagnostic::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  // Resize events can arrive before Dessiner has made the panel.
  if (PanelLegendeDiagnostic != nullptr) PanelLegendeDiagnostic->setGeometry(contentsRect());
}

}  // namespace brevanor
