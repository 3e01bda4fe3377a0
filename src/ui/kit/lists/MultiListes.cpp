#include "ui/kit/lists/MultiListes.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/kit/models/Selections.h"

namespace brevanor {

void TMListe::keyPressEvent(QKeyEvent* e) {
  TZoKStringList::keyPressEvent(e);
  if (e->key() == Qt::Key_Delete && !(e->modifiers() & Qt::ControlModifier)) SupprimerSelection();
}

void TMListeForBVSkinListe::SupprimerSelection() {
  ViderSelection();
  QWidget* liste = parentWidget();
  if (TBVMultiListes* m = liste ? TBVMultiListes::MultiListeDeListe(liste) : nullptr) m->Disposer();
  if (isVisible() && window()->isVisible()) setFocus();
}

void TBVMListe::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Delete && !(e->modifiers() & Qt::ControlModifier)) {
    ViderSelection();
    if (TBVMultiListes* m = TBVMultiListes::MultiListeDeListe(this)) m->Disposer();
    ListeInterne()->setFocus();
    e->accept();
    return;
  }
  TBVSkinListe::keyPressEvent(e);
}

TBVMListe::TBVMListe(TBVMultiListes* owner)
    : TBVSkinListe(owner, [](QWidget* o) -> TZoKStringList* { return new TMListeForBVSkinListe(o); }) {
  ListeInterne()->ShowHint = owner->ShowHint();
  hide();
  ListeInterne()->SetCreateColor(0x808080);
  ListeInterne()->SetCreateBitmap(cbNone);
  SetZoKOptions(ZoKOptions() | AvecCreation | AvecSuppression | AvecModification);
  ListeInterne()->SetOptions(ListeInterne()->Options() & static_cast<TListOptions>(~goHorzLine));
  SetRowCount(std::max(RowCount(), 1));
  SetFixedRows(1);
  SetFixedCols(0);
  ListeInterne()->SetDefaultColWidth(owner->DefaultColWidth());
  ListeInterne()->SetDefaultRowHeight(owner->DefaultRowHeight());
  move(0, -100);
  SetScrollBars(ssNone);
  LibelleExtraction.SetVisible(false);
  LibelleSelection.SetVisible(false);
  SetBorderStyle(bsNone);
}

TMListe* TBVMListe::MListe() const { return static_cast<TMListe*>(ListeInterne()); }
TColor TBVMListe::CouleurFondDefaut() const { return EstSkinnee() ? CouleurLegere() : 0xFFFFFF; }
TColor TBVMListe::CouleurPoliceCreation() const {
  if (EstSkinnee()) return GetBVSkinData()->SkinJeuxCouleurs().Foncee;
  return ListeInterne()->CouleurTexteCreation();
}

TBVMultiListes::TBVMultiListes(QWidget* parent) : TAvecLienSkin<QWidget>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData*) { AppliquerCouleurSkin(); };
  SetListCount(1);
}

void TBVMultiListes::AppliquerCouleurSkin() {
  if (TBVbsSkinData* d = GetBVSkinData()) SetColor(SurFicheT ? d->SkinJeuxCouleurs().Legere : d->SkinJeuxCouleurs().Light);
}

void TBVMultiListes::SetColor(TColor c) {
  Color = c;
  update();
}

void TBVMultiListes::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Color));
}

void TBVMultiListes::SetPourFicheT(bool v) {
  SurFicheT = v;
  AppliquerCouleurSkin();
}

void TBVMultiListes::SetShowHint(bool v) {
  AvecHint = v;
  for (TBVMListe* l : Listes) l->ListeInterne()->ShowHint = v;
}

TListOptions TBVMultiListes::Options() const { return Listes.empty() ? TListOptions{} : Listes[0]->ListeInterne()->Options(); }
void TBVMultiListes::SetOptions(TListOptions o) {
  for (TBVMListe* l : Listes) l->ListeInterne()->SetOptions(o);
}
TZoKOptions TBVMultiListes::ZoKOptions() const { return Listes.empty() ? TZoKOptions{} : Listes[0]->ZoKOptions(); }
void TBVMultiListes::SetZoKOptions(TZoKOptions o) {
  for (TBVMListe* l : Listes) l->SetZoKOptions(o);
}

void TBVMultiListes::SetSurAccederCouleursFantome(TColorEvent e) {
  CouleursFantome = std::move(e);
  for (TBVMListe* l : Listes) l->SurAccederCouleursFantome = CouleursFantome;
}

TBVMultiListes::~TBVMultiListes() = default;

TBVMListe* TBVMultiListes::Liste(int i) const {
  return i >= 1 && i <= ListCount() ? Listes[static_cast<std::size_t>(i - 1)] : nullptr;
}

int TBVMultiListes::IndiceListe(const QWidget* controle) const {
  const TBVSkinListe* cible = dynamic_cast<const TBVSkinListe*>(controle);
  if (!cible)
    if (auto* interne = dynamic_cast<const TZoKCustomList*>(controle)) cible = TBVSkinListe::SkinListeDeListe(interne);
  for (int i = 0; i < ListCount(); ++i)
    if (Listes[i] == cible) return i + 1;
  return 0;
}

void TBVMultiListes::Lier(TBVMListe* l) {
  l->SurSelection = [this](QWidget* s) {
    for (TBVMListe* autre : Listes)
      if (autre != s && autre->NombreLignesSelectionnees() > 0) {
        autre->ViderSelection();
        autre->Invalidate();
      }
    if (SurSelection) SurSelection(s);
  };
  l->SurSuppression = [this](QWidget* s) { if (SurSuppression) SurSuppression(s); };
  l->SurSauverPointeurs = [this](QWidget* s) { if (SurSauverPointeurs) SurSauverPointeurs(s); };
  l->SurRestaurerPointeurs = [this](QWidget* s) { if (SurRestaurerPointeurs) SurRestaurerPointeurs(s); };
  l->SurRequeteSuppression = [this](QWidget* s, TListCoord c) {
    return SurRequeteSuppression ? SurRequeteSuppression(s, c) : true;
  };
  l->SurAccederInfoFantome = [this](QWidget* s, int c, int r) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(s, c, r) : QStringLiteral("Sélection");
  };
  l->OnTopLeftChanged = [this](QWidget* s) {
    if (SurTopLeftChange) SurTopLeftChange(s, IndiceListe(s));
  };
  l->SurAccederCouleursFantome = CouleursFantome;
  l->SurAccederHint = [this](QWidget* s, int colonne, int ligne, std::string& nom, int& supplement) -> QString {
    if (!SurListeAccederHint) return static_cast<TBVSkinListe*>(s)->ListeInterne()->Hint;
    return SurListeAccederHint(s, IndiceListe(s) - 1, colonne, ligne, nom, supplement);
  };
}

void TBVMultiListes::SetListCount(int n) {
  n = std::max(0, n);
  if (n == ListCount()) return;
  for (TBVMListe* l : Listes) delete l;
  Listes.clear();
  for (int i = 0; i < n; ++i) {
    auto* l = new TBVMListe(this);
    l->SetColCount(0);
    for (int c = 0; c < NbColonnes; ++c) l->AjouterColonne(std::to_string(c + 1), LargeurDefaut);
    Lier(l);
    Listes.push_back(l);
  }
  Disposer();
}

void TBVMultiListes::SetColCount(int n) {
  if (n == NbColonnes) return;
  SupprimerColonnes();
  for (int c = 0; c < n; ++c)
    for (TBVMListe* l : Listes) l->AjouterColonne(std::to_string(c + 1), LargeurDefaut);
  NbColonnes = n;
  Disposer();
}

int TBVMultiListes::AjouterColonne(const std::string& nom, int largeur, TRappelEdition rappel, TPeintreCellule cellule,
                                   TPeintreCellule creation, TPeintreCellule titre) {
  int r = 0;
  for (TBVMListe* l : Listes) r = l->AjouterColonne(nom, largeur, {}, rappel, cellule, creation, titre);
  ++NbColonnes;
  return r;
}

void TBVMultiListes::SupprimerColonnes() {
  for (TBVMListe* l : Listes) l->SupprimerColonnes();
  NbColonnes = 0;
}

void TBVMultiListes::SetDefaultColWidth(int l) {
  LargeurDefaut = l;
  for (TBVMListe* x : Listes) x->ListeInterne()->SetDefaultColWidth(l);
}

void TBVMultiListes::SetDefaultRowHeight(int h) {
  HauteurDefaut = h;
  for (TBVMListe* x : Listes) {
    x->hide();
    x->ListeInterne()->SetDefaultRowHeight(h);
  }
  Disposer();
}

int TBVMultiListes::NombreLignes(int i) const { return Liste(i) ? Liste(i)->RowCount() : 0; }

void TBVMultiListes::SetNombreLignesListe(TBVMListe* liste, int n) {
  liste->SetRowCount(n);
  liste->SetScrollBars(n < 3 ? ssNone : ssVertical);
}

void TBVMultiListes::SetNombreLignes(int i, int n) {
  TBVMListe* l = Liste(i);
  if (!l) return;
  SetNombreLignesListe(l, n);
  l->SetLigneHaut(l->FixedRows());
  if (SurNombreLignesChange) SurNombreLignesChange(this, i, n);
  Disposer();
}

int TBVMultiListes::LargeurColonne(int numero) const { return Listes.empty() ? 0 : Listes[0]->GetLargeurColonne(numero); }

void TBVMultiListes::SetLargeurColonne(int numero, int largeur) {
  for (int i = 0; i < ListCount(); ++i) {
    Listes[i]->SetLargeurColonne(numero, largeur);
    if (SurRetaillerColonne) SurRetaillerColonne(this, i + 1, numero);
  }
}

void TBVMultiListes::ViderSelections() {
  for (TBVMListe* l : Listes) l->ViderSelection();
}

void TBVMultiListes::Invalider() {
  for (TBVMListe* l : Listes) l->Invalidate();
}

int TBVMultiListes::HauteurNecessaire() const {
  int h = 0;
  for (std::size_t i = 0; i < Listes.size(); ++i) h += Listes[i]->HauteurNecessaire() - (i > 0 ? 1 : 0);
  return h;
}

TBVMultiListes* TBVMultiListes::MultiListeDeListe(const QWidget* liste) {
  return liste ? dynamic_cast<TBVMultiListes*>(liste->parentWidget()) : nullptr;
}
int TBVMultiListes::NombreLignesVisibles(const TBVMListe* liste) { return liste->MListe()->LignesVisibles; }

int TBVMultiListes::HauteurListe(const TBVMListe* liste) {
  return multiliste::HauteurListe(NombreLignesVisibles(liste), liste->RowCount(), liste->HauteurNecessaire(),
                                  liste->ListeInterne()->DefaultRowHeight());
}

int TBVMultiListes::HauteurPourLignes(const TBVMListe* liste, int n) {
  return multiliste::HauteurPourLignes(n, liste->ListeInterne()->DefaultRowHeight(), liste->ListeInterne()->ListLineWidth());
}

void TBVMultiListes::Disposer() {
  if (Listes.empty() || EnDisposition) return;
  EnDisposition = true;
  const bool visible = isVisible();
  std::vector<int> lignes;
  for (TBVMListe* l : Listes) lignes.push_back(l->RowCount());
  const std::vector<int> visibles =
      multiliste::RepartirHauteur(lignes, height(), Listes[0]->ListeInterne()->DefaultRowHeight());
  int haut = 0;
  for (std::size_t i = 0; i < Listes.size(); ++i) {
    TBVMListe* l = Listes[i];
    l->MListe()->LignesVisibles = visibles[i];
    l->hide();
    if (i > 0) haut = Listes[i - 1]->y() + Listes[i - 1]->height() - 1;
    l->setGeometry(0, haut, width(), HauteurListe(l));
    if (l->RowCount() > 1) l->SetLigneHaut(l->FixedRows());
    l->show();
  }
  if (!visible) hide();
  EnDisposition = false;
}

void TBVMultiListes::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

}  // namespace brevanor
