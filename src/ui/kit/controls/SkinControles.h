#pragma once
// The kit's skinned controls: the push button of the kit (states, natural width, alignment
// groups, radio groups, keys, default and cancel), the scroll bar, gauge, panels, list view
// and slider drawn from the colour set and the skin's element pictures, and the two composite
// controls (a gauge between two labels, a slider with its value label).
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QString>
#include <functional>
#include <string>

#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"

namespace brevanor {

// A skin element: its pictures by state ("<name>", "<name>_actif", "<name>_enfonce",
// "<name>_desactive", "<name>_masque" among the skin pictures), its text colours and font,
// its text area and the corner points by which it stretches.
struct TElementSkin {
  QImage Normal, Actif, Enfonce, Desactive, Masque;
  TColor CouleurNormale = 0x000000, CouleurActive = 0x000000, CouleurEnfoncee = 0x000000;
  // The text of a disabled control. The skin data holds no colour of its own for it: the grey
  // set's darkest shade, which reads over the faces of every colour set and stays apart from
  // the black text of an enabled control.
  TColor CouleurDesactivee = 0x000000;
  QString NomPolice = "Arial";
  int HauteurPolice = 8;  // points
  bool PoliceGrasse = false;
  int Coin = 3;           // the corner points are this far in from each edge
  bool TailleFixe = false;
  bool Vide() const { return Normal.isNull(); }
};
// The element of that name of the skin data (empty without skin data or picture); the active
// picture is the normal one when the skin gives none, the down picture the active one.
TElementSkin ElementSkin(const TBVbsSkinData* donnees, const std::string& nom);
// Draws a picture stretched over r by its corner points (the corners kept, the edges and the
// middle stretched); fuchsia pixels stay transparent.
void DessinerEtire(QPainter& p, const QImage& image, const TRect& r, int coin);
// The colour that occurs most often in a picture (fuchsia, the transparent colour, ignored);
// 0 for an empty picture.
TColor CouleurDominante(const QImage& image);

// A control of this file: a skin link, the skin taken from the nearest skinned parent before
// the first paint without skin.
using TBVbsSkinControle = TControleSkinnable;

enum TGroupeAlignement { gaJustifieGauche, gaJustifieDroite };

// The Enter, Escape and accelerator keys of a window reach the kit's buttons through this.
class IToucheDialogueKit {
 public:
  virtual ~IToucheDialogueKit() = default;
  virtual bool ToucheDialogueKit(int touche, Qt::KeyboardModifiers mods) = 0;
};
// Offers the key to every skinned button of the window; true when one took it.
bool DiffuserToucheBoutonsSkin(QWidget* fenetre, int touche, Qt::KeyboardModifiers mods);

class TBVbsSkinButton : public TBVbsSkinControle, public IToucheDialogueKit {
 public:
  explicit TBVbsSkinButton(QWidget* parent = nullptr);
  ~TBVbsSkinButton() override;

  std::string SkinDataName = "button";
  bool UseSkinSize = true;
  bool AllowAllUp = false;
  bool Cancel = false;
  int ModalResult = 0;
  int Spacing = 0;
  TZoKButtonLayout Layout = blGlyphLeft;
  std::function<void(QWidget* Sender)> OnClick;
  // The action (not owned): its trigger is the click when OnClick is not set; without a glyph
  // of its own, the button takes the action's picture drawn over fuchsia.
  void SetAction(QAction* a);
  QAction* Action() const { return ActionLiee; }

  void SetCanFocused(bool v);
  bool CanFocused() const { return PeutFocus; }
  void SetTabStop(bool v);
  bool TabStop() const { return focusPolicy() != Qt::NoFocus && focusPolicy() != Qt::ClickFocus; }
  void SetDown(bool v);
  bool Down() const { return Bas; }
  void SetGroupIndex(int g);
  int GroupIndex() const { return Groupe; }
  void SetCaption(const QString& c);
  QString Caption() const { return Texte; }
  void SetButtonFont(const QFont& f);
  void SetGlyph(const QImage& bande);
  const QImage& Glyph() const { return Bande; }
  void SetNumGlyphs(int n);  // 1 to 4; others refused
  int NumGlyphs() const { return NombreGlyphes; }
  void SetMargin(int m);     // below -1 refused
  int Margin() const { return Marge; }
  void SetDefault(bool v);
  bool Default() const { return ParDefaut; }
  bool DefautActif() const { return DefautEnCours; }
  void SetCharteGraphique(bool v);
  bool CharteGraphique() const { return Charte; }
  void SetGroupeAlignement(TGroupeAlignement g);
  TGroupeAlignement GroupeAlignement() const { return Alignement; }
  void SetGroupeAlignementIndex(int i);
  int GroupeAlignementIndex() const { return IndexAlignement; }
  void SetEnabled(bool v);
  bool Survole() const { return Chaud; }

  // The width that fits the caption: its text width + 30 (+ 60 from 26 characters), at least 75.
  int LargeurNaturelle() const;
  void AjusterLargeur();
  void TasserGroupe();
  // The buttons of this button's alignment group, ordered by left.
  std::vector<TBVbsSkinButton*> GroupeAligne() const;
  virtual void Cliquer();
  // The picture of the strip for the state (0-based).
  int IndexGlyphe() const;
  // Which skinned picture the state shows: 0 normal, 1 active (hot), 2 down.
  int EtatDessine() const;
  bool ToucheDialogueKit(int touche, Qt::KeyboardModifiers mods) override;
  const TElementSkin& Element() const { return ElementCourant; }

 protected:
  virtual void Dessiner(QPainter& p, const TRect& zone, bool chaud, bool enfonce);
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void keyReleaseEvent(QKeyEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  QAction* ActionLiee = nullptr;
  void PrendreElement(TBVbsSkinData* d);
  void SurFocusFenetre(QWidget* nouveau);
  QString Texte;
  QImage Bande;
  int NombreGlyphes = 1, Marge = -1, Groupe = 0, IndexAlignement = -1;
  bool PeutFocus = true, Bas = false, ParDefaut = false, DefautEnCours = false, Charte = true;
  bool Chaud = false, PresseSouris = false, DejaBas = false;
  TGroupeAlignement Alignement = gaJustifieDroite;
  TElementSkin ElementCourant;
  QMetaObject::Connection ConnexionFocus;
};

class TBVbsSkinScrollBar : public TBVbsSkinControle {
 public:
  explicit TBVbsSkinScrollBar(QWidget* parent = nullptr, Qt::Orientation sens = Qt::Horizontal);
  Qt::Orientation Kind() const { return Sens; }
  void SetKind(Qt::Orientation k);
  int Min() const { return Minimum; }
  int Max() const { return Maximum; }
  int PageSize() const { return Page; }
  int Position() const { return Pos; }
  // Range and page together; the position is kept within [min, max - page + 1].
  void SetRange(int min, int max, int page);
  void SetPosition(int p);
  // The start and end arrows, the thumb and the two parts of the track, in the bar.
  TRect FlecheDebut() const;
  TRect FlecheFin() const;
  TRect Curseur() const;
  std::function<void(QWidget*)> OnDownButtonClick, OnUpButtonClick, OnPageUp, OnPageDown, OnChange;
  std::function<void(QWidget*)> OnMouseDown, OnMouseUp;
  // The moves of an arrow click and of a click on the track (0: the page size).
  int SmallChange = 1, LargeChange = 0;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  int Longueur() const { return Sens == Qt::Horizontal ? width() : height(); }
  int Epaisseur() const { return Sens == Qt::Horizontal ? height() : width(); }
  int PositionEn(int pixel) const;
  Qt::Orientation Sens;
  int Minimum = 0, Maximum = 100, Page = 1, Pos = 0;
  bool Glisse = false;
  int Prise = 0;
};

class TBVbsSkinGauge : public TBVbsSkinControle {
 public:
  explicit TBVbsSkinGauge(QWidget* parent = nullptr);
  int MinValue() const { return Minimum; }
  int MaxValue() const { return Maximum; }
  int Value() const { return Valeur; }
  void SetMinValue(int v) { DefinirBornes(v, std::max(v, Maximum), Valeur); }
  void SetMaxValue(int v) { DefinirBornes(std::min(Minimum, v), v, Valeur); }
  void SetValue(int v) { DefinirBornes(Minimum, Maximum, v); }
  // Stores the three: the maximum raised to the minimum, the value clamped into the range.
  void DefinirBornes(int min, int max, int valeur);
  TColor BVCouleur() const { return Couleur; }
  void SetBVCouleur(TColor c);
  QString ProgressText;
  // The progress picture (a private copy of the skin's "gauge", recoloured to BVCouleur).
  const QImage& ImageProgression() const { return Progression; }

 protected:
  void paintEvent(QPaintEvent*) override;
  // A skinned gauge's outline follows its size.
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PrendreSkin(TBVbsSkinData* d);
  int Minimum = 0, Maximum = 100, Valeur = 0;
  TColor Couleur = 0x33FF33;
  QImage Progression;
};

class TBVbsSkinPanel : public TBVbsSkinControle {
 public:
  explicit TBVbsSkinPanel(QWidget* parent = nullptr);
  QString Caption;

 protected:
  void paintEvent(QPaintEvent*) override;
};

class TBVbsSkinPanelEdit : public TBVbsSkinPanel {
 public:
  explicit TBVbsSkinPanelEdit(QWidget* parent = nullptr);
  // Where an embedded editor goes: kind 0 the client area less 2 at the left and top, kind 1
  // less 2 at the left, 1 at the top and 1 at the right, other kinds the client area.
  TRect ZoneEdition(int genre) const;
};

// A value field of a sheet: the panel drawn as a white field framed in the dark colour with its
// caption (grey on the light colour when disabled); a left-button release calls SurRelache
// (which opens its editor). It takes the focus by Tab.
class TBVbsSkinPanelValeur : public TBVbsSkinPanelEdit {
 public:
  explicit TBVbsSkinPanelValeur(QWidget* parent = nullptr);
  std::function<void()> SurRelache;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};
// The in-place text editor over the field's edit zone, holding texte, at most longueur
// characters, Enter or Tab validating. True when validated (texte then the typed text);
// suite: it was closed by Enter or Tab.
bool EditerPanneauValeur(TBVbsSkinPanelValeur* champ, int longueur, std::string& texte, bool& suite);
// The next control after this one in its parent's tab order takes the input: a value field is
// released over (it opens its editor), another control takes the focus.
void PasserAuControleSuivant(QWidget* controle);

class TBVbsSkinListView : public TBVbsSkinControle {
 public:
  explicit TBVbsSkinListView(QWidget* parent = nullptr);
};

class TBVbsSkinSlider : public TBVbsSkinControle {
 public:
  explicit TBVbsSkinSlider(QWidget* parent = nullptr);
  int MinValue = 0, MaxValue = 10;
  int Value() const { return Valeur; }
  void SetValue(int v);
  TColor Couleur = clBtnFace;
  std::function<void(QWidget*)> OnChange;
  // The y of the track line.
  int YPiste() const { return height() / 2; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;

 private:
  void ValeurEn(int x);
  int Valeur = 0;
};

// A gauge between a minimum and a maximum label.
class TBVbsSkinGaugeLabels : public TBVbsSkinControle {
 public:
  struct TInfosLibelle {
    TBVbsSkinGaugeLabels* Controle = nullptr;
    QLabel* Libelle = nullptr;
    bool Automatique = true;
    bool Autosize() const { return Auto; }
    void SetAutosize(bool v);
    void SetCaption(const QString& t);
    QString Caption() const { return Libelle->text(); }
    void SetWidth(int w);
    int Width() const { return Libelle->width(); }
    void SetVisible(bool v);
    bool Visible() const { return !Libelle->isHidden(); }
    bool Auto = false;
  };
  explicit TBVbsSkinGaugeLabels(QWidget* parent = nullptr);
  TBVbsSkinGauge* Gauge() const { return Jauge; }
  TInfosLibelle LibelleMin, LibelleMax;
  bool ProgressTextAutomatique = true;
  void SetMinValue(int v);
  void SetMaxValue(int v);
  void SetValue(int v);
  int Value() const { return Jauge ? Jauge->Value() : -1; }
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  TBVbsSkinGauge* Jauge;
};

// A slider with its value label at the right.
class TBVbsSkinSliderLabel : public TBVbsSkinControle {
 public:
  struct TInfosLibelle {
    TBVbsSkinSliderLabel* Controle = nullptr;
    QLabel* Libelle = nullptr;
    bool Automatique = true;
    void SetWidth(int w);
    void SetVisible(bool v);
    void SetFont(const QFont& f);
  };
  explicit TBVbsSkinSliderLabel(QWidget* parent = nullptr);
  TBVbsSkinSlider* Slider() const { return Curseur; }
  TInfosLibelle Libelle;
  int Value() const { return Curseur ? Curseur->Value() : -1; }
  void SetValue(int v) { Curseur->SetValue(v); }
  void SetEnabled(bool v);
  std::function<void(QWidget*)> OnChange;
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  TBVbsSkinSlider* Curseur;
};

}  // namespace brevanor
