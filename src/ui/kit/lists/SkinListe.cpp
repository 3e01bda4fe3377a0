#include "ui/kit/lists/SkinListe.h"

#include "ui/kit/Ressources.h"
#include "ui/kit/lists/BarresListe.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace brevanor {

namespace {

constexpr int skinListeBarre = 17;
constexpr int skinListeBande = 13;

// Fires an event of the skinned list, when set, with the skinned list as Sender.
template <class R, class... A>
std::function<R(QWidget*, A...)> skinListeRelais(TBVSkinListe* moi, std::function<R(QWidget*, A...)>& externe, R defaut) {
  return [moi, &externe, defaut](QWidget*, A... a) -> R { return externe ? externe(moi, a...) : defaut; };
}
template <class... A>
std::function<void(QWidget*, A...)> skinListeRelais(TBVSkinListe* moi, std::function<void(QWidget*, A...)>& externe) {
  return [moi, &externe](QWidget*, A... a) {
    if (externe) externe(moi, a...);
  };
}

}  // namespace

int LargeurNecessaireListe(const std::vector<int>& largeurs, int ligne, bool barreV, bool bordSimple) {
  int l = 1;
  for (int x : largeurs) l += x;
  if (!largeurs.empty()) l += ligne * (static_cast<int>(largeurs.size()) - 1);
  l += barreV ? skinListeBarre : 1;
  if (bordSimple) l += 4;
  return l;
}

int HauteurNecessaireListe(const std::vector<int>& hauteurs, int ligne, bool bande, int hauteurBande, bool barreH,
                           bool bordSimple) {
  int h = 1;
  for (int x : hauteurs) h += x;
  if (!hauteurs.empty()) h += ligne * (static_cast<int>(hauteurs.size()) - 1);
  if (bande) h += hauteurBande + 1;
  h += barreH ? skinListeBarre : 1;
  if (bordSimple) h += 4;
  return h;
}

TDispositionSkinListe DisposerSkinListe(int W, int H, bool bande, bool barreV, bool barreH) {
  const int S = bande ? skinListeBande : 0, s = bande ? 1 : 0, V = barreV ? 1 : 0, B = barreH ? 1 : 0;
  TDispositionSkinListe d;
  d.Bande = {1, 1, 1 + W - 2, 1 + S};
  d.BarreV = {W - 17 * V, S + s, W, S + s + H - 17 * B - s * (S + 1)};
  d.BarreH = {0, H - 17 * B, W - 17 * V, H};
  const int haut = S + s + 1;
  d.Liste = {1, haut, 1 + W - 2 - 16 * V, haut + H - haut - (barreH ? 17 : 1)};
  return d;
}

TBVSkinListe::TBVSkinListe(QWidget* parent, TFabriqueListe fabrique)
    : TBVPanelArrondi(parent), TSkinnableParLien(this), TGlisserControle(this) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
  Arrondi->CoinsArrondis = Coin(akBasDroit);
  Arrondi->RayonCourbure = 8;
  Bande = new TZoKPanel(this);
  Bande->BevelOuter = bvNone;
  Bande->OnPostResize = [this] {
    for (TCurseurTri* c : Curseurs)
      if (c) c->resize(c->width(), std::max(0, Bande->height() - 2));
  };
  Liste = fabrique ? fabrique(this) : new TZoKStringList(this);
  Liste->setParent(this);
  Liste->SetScrollBars(ssNone);
  Liste->EstSkinne = true;
  Liste->SetCreateBitmap(cbNone);
  PanneauV = new TBVAscenseurVListe(this);
  PanneauH = new TBVAscenseurHListe(this);
  LibelleExtraction.Libelle = PanneauH->Extraction;
  LibelleSelection.Libelle = PanneauH->Selection;
  Liste->SurDecalageColonne = [this](QWidget*, int decalage) {
    if (!PanneauH->GlissementCurseur()) PanneauH->Barre()->SetPosition(decalage);
  };
  RelayerClicBandeTri();
  SetScrollBars(ssBoth);
  SetNombreTris(0);
  resize(Liste->ColCount() * Liste->DefaultColWidth(), Liste->RowCount() * Liste->DefaultRowHeight());
  Liste->SetBorderStyle(bsNone);
  Liste->setFocusPolicy(Qt::ClickFocus);
  Relayer();
  AppliquerJeu(JeuCouleursPredefini(3), true);
  Disposer();
  RelayerGlisserDeposer();
}

TBVSkinListe::~TBVSkinListe() {
  Destruction = true;
  // The inner list's events point at this list: they are cleared before the children go.
  delete Liste;
  Liste = nullptr;
}

void TBVSkinListe::Relayer() {
  TZoKStringList* l = Liste;
  l->OnClick = skinListeRelais(this, OnClick);
  l->OnDblClick = skinListeRelais(this, OnDblClick);
  l->OnColumnMoved = [this](QWidget*, int de, int vers) {
    Disposer();
    if (OnColumnMoved) OnColumnMoved(this, de, vers);
  };
  l->OnColWidthsChanged = [this](QWidget*) {
    Disposer();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
  };
  l->SurTailleColonneChangee = [this](QWidget*, int n) {
    Disposer();
    if (SurTailleColonneChangee) SurTailleColonneChangee(this, n);
  };
  l->OnDrawCell = skinListeRelais(this, OnDrawCell);
  l->OnZoKHint = skinListeRelais(this, OnZoKHint, QString());
  l->OnKeyDown = skinListeRelais(this, OnKeyDown);
  l->OnMouseDown = skinListeRelais(this, OnMouseDown);
  l->OnMouseUp = skinListeRelais(this, OnMouseUp);
  l->OnMouseMove = [this](QWidget*, Qt::KeyboardModifiers m, int x, int y) {
    GererHint(x, y);
    if (OnMouseMove) OnMouseMove(this, m, x, y);
  };
  l->OnMouseEnter = [this](QWidget*) {
    if (OnMouseEnter) OnMouseEnter(this);
    EffacerHint();
  };
  l->OnMouseLeave = skinListeRelais(this, OnMouseLeave);
  l->OnPreTopLeftChanged = skinListeRelais(this, OnPreTopLeftChanged);
  l->OnRowCountChanged = skinListeRelais(this, OnRowCountChanged);
  l->OnRowHeightsChanged = [this](QWidget*) {
    Disposer();
    if (OnRowHeightsChanged) OnRowHeightsChanged(this);
  };
  l->OnRowMoved = skinListeRelais(this, OnRowMoved);
  l->OnSelectCell = skinListeRelais(this, OnSelectCell);
  l->OnTopLeftChanged = [this](QWidget*) {
    Liste->InvaliderListe();
    Disposer();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  };
  l->SurAccederAuPremier = skinListeRelais(this, SurAccederAuPremier, false);
  l->SurAvancer = skinListeRelais(this, SurAvancer, false);
  l->SurAccederCouleursFantome = [this](QWidget*, TColor& fond, TColor& forme) {
    if (SurAccederCouleursFantome) return SurAccederCouleursFantome(this, fond, forme);
    forme = 0xFFFFFF;
    const QPoint p = Liste->mapFromGlobal(QCursor::pos());
    if (Liste->rect().contains(p)) fond = Liste->CouleurSelection();
    else fond = Liste->Activite() == TActiviteListe::GlisserSupprimer ? 0x0000FF : 0x008000;
  };
  l->SurAccederInfoFantome = skinListeRelais(this, SurAccederInfoFantome, QString());
  l->SurAfficherInfos = [this](QWidget*) {
    if (LibelleExtraction.Libelle->isVisibleTo(this) && LibelleExtraction.Automatique)
      LibelleExtraction.Libelle->setText(QString::number(Liste->RowCount() - Liste->FixedRows()));
    if (LibelleSelection.Libelle->isVisibleTo(this) && LibelleSelection.Automatique)
      LibelleSelection.Libelle->setText(QString::number(Liste->NombreLignesSelectionnees()));
    if (SurAfficherInfos) SurAfficherInfos(this);
  };
  l->SurCreation = skinListeRelais(this, SurCreation, false);
  l->SurDeplacement = skinListeRelais(this, SurDeplacement);
  l->SurModification = skinListeRelais(this, SurModification);
  l->SurParseur = skinListeRelais(this, SurParseur, -1);
  // The editing procedures pass the inner list itself as Sender.
  l->SurContinuerEdition = [this](QWidget* s, const TListCoord& c, TypeToucheDeValidation t, TListCoord& o) {
    if (SurContinuerEdition) SurContinuerEdition(s, c, t, o);
    else Liste->ContinuerEdition(c, t, o);
  };
  l->SurTerminerEdition = [this](QWidget* s) {
    if (SurTerminerEdition) SurTerminerEdition(s);
  };
  l->SurTerminerCreation = [this](QWidget* s) { return SurTerminerCreation ? SurTerminerCreation(s) : true; };
  l->SurRequeteSelection = skinListeRelais(this, SurRequeteSelection, true);
  l->SurRequeteSuppression = skinListeRelais(this, SurRequeteSuppression, true);
  l->SurRequeteDeplacement = skinListeRelais(this, SurRequeteDeplacement, true);
  l->SurRequeteModification = skinListeRelais(this, SurRequeteModification, true);
  l->SurRequeteCreation = skinListeRelais(this, SurRequeteCreation, true);
  l->SurRestaurerPointeurs = skinListeRelais(this, SurRestaurerPointeurs);
  l->SurSauverPointeurs = skinListeRelais(this, SurSauverPointeurs);
  l->SurSelection = skinListeRelais(this, SurSelection);
  l->SurSuppression = skinListeRelais(this, SurSuppression);
}

void TBVSkinListe::AppliquerJeu(const TJeuxCouleurs& jeu, bool construction) {
  Color = jeu.Moyen1;
  Liste->SetFixedColor(jeu.Light);
  Liste->SetCouleurTexteFixe(jeu.Foncee);
  Liste->SetColor(0xFFFFFF);
  Liste->SetCouleurSelection(clHighlight);
  Liste->SetCouleurFond(jeu.Light);
  Liste->SetCouleurLignes(jeu.Moyen1);
  Liste->SetCouleurLignesFixes(jeu.Moyen1);
  if (construction) {
    Liste->SetCreateColor(0xFFFFFF);
  } else {
    Liste->SetCreateColor(CouleurFondDefaut());
    Liste->SetCouleurTexteCreation(CouleurPoliceCreation());
  }
  PanneauV->SetColor(jeu.Moyen1);
  PanneauH->SetColor(jeu.Moyen1);
  auto colorer = [](QLabel* l, TColor fond) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, VersQColor(fond));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
  };
  colorer(LibelleExtraction.Libelle, jeu.Foncee);
  colorer(LibelleSelection.Libelle, 0x808080);
  Bande->SetColor(jeu.Light);
  update();
}

void TBVSkinListe::AppliquerSkin(TBVbsSkinData* donnees) {
  if (!donnees) return;
  AppliquerJeu(donnees->SkinJeuxCouleurs(), false);
  if (MenuDeTri) ColorerMenuTri(donnees->SkinJeuxCouleurs());
  for (TCurseurTri* c : Curseurs)
    if (c) c->Recolorer();
}

TJeuxCouleurs TBVSkinListe::JeuCourant() const {
  return Lien.AvecSkin() ? Lien.GetBVSkinData()->SkinJeuxCouleurs() : JeuCouleursPredefini(3);
}

void TBVSkinListe::RecolorerImage(QImage& image) const {
  if (!Lien.AvecSkin()) return;
  TBVbsSkinData::RecolorerImages({&image}, JeuCouleursPredefini(3), false, Lien.GetBVSkinData()->SkinJeuxCouleurs());
}

void TBVSkinListe::ColorerMenuTri(const TJeuxCouleurs& jeu) {
  MenuDeTri->Color = MenuDeTri->BarColor = jeu.Moyen1;
  MenuDeTri->SelectedColor = jeu.Foncee;
  MenuDeTri->SelectedBorderColor = jeu.Moyen1;
}

TBVPopupMenu* TBVSkinListe::CreerMenuTri() {
  if (!MenuDeTri) {
    MenuDeTri = new TBVPopupMenu(this);
    ColorerMenuTri(JeuCourant());
  }
  return MenuDeTri;
}

TCurseurTri* TBVSkinListe::CurseurTriExistant(int niveau) const {
  return niveau == 1 || niveau == 2 ? Curseurs[niveau - 1] : nullptr;
}

TCurseurTri* TBVSkinListe::CurseurTri(int niveau) {
  if (niveau != 1 && niveau != 2) return nullptr;
  TCurseurTri*& c = Curseurs[niveau - 1];
  if (!c) c = new TCurseurTri(this, niveau);
  return c;
}

void TBVSkinListe::Invalidate() {
  if (Destruction) return;
  update();
  Bande->update();
  for (TCurseurTri* c : Curseurs)
    if (c) c->update();
  Liste->InvaliderListe();
}

// --- Drag and drop relay --------------------------------------------------------------------

QWidget* TBVSkinListe::PourLesAutres(QWidget* w) { return w && (w == this || isAncestorOf(w)) ? this : w; }

void TBVSkinListe::RelayerGlisserDeposer() {
  for (QWidget* enfant : findChildren<QWidget*>()) {
    auto* g = dynamic_cast<TGlisserControle*>(enfant);
    if (!g) continue;
    g->SourcePublique = this;
    g->OnDragOver = [this, enfant](QWidget*, QWidget* source, int x, int y, TDragState etat, bool& accepte) {
      const QPoint p = enfant->mapTo(this, QPoint(x, y) + dynamic_cast<TGlisserControle*>(enfant)->OrigineClient());
      DragOver(PourLesAutres(source), p.x(), p.y(), etat, accepte);
    };
    g->OnDragDrop = [this, enfant](QWidget*, QWidget* source, int x, int y) {
      const QPoint p = enfant->mapTo(this, QPoint(x, y) + dynamic_cast<TGlisserControle*>(enfant)->OrigineClient());
      DragDrop(PourLesAutres(source), p.x(), p.y());
    };
    g->OnEndDrag = [this](QWidget*, QWidget* cible, int x, int y) { DoEndDrag(PourLesAutres(cible), x, y); };
  }
}

TScrollStyle TBVSkinListe::ScrollBars() const {
  if (BarreV && BarreH) return ssBoth;
  if (BarreV) return ssVertical;
  if (BarreH) return ssHorizontal;
  return ssNone;
}

void TBVSkinListe::SetScrollBars(TScrollStyle s) {
  BarreV = s == ssVertical || s == ssBoth;
  BarreH = s == ssHorizontal || s == ssBoth;
  PanneauV->SetBarreVisible(BarreV);
  PanneauH->SetBarreVisible(BarreH);
  PanneauV->MettreAJourVisibilite();
  PanneauH->MettreAJourVisibilite();
  AjusterCoinArrondi();
  Disposer();
}

void TBVSkinListe::AjusterCoinArrondi() {
  SetCoinsArrondis(!PanneauV->isHidden() && !PanneauH->isHidden() ? Coin(akBasDroit) : TCoinsArrondis{0});
}

void TBVSkinListe::Disposer() {
  if (!Liste || !PanneauV || !PanneauH || EnDisposition) return;
  EnDisposition = true;
  const TDispositionSkinListe d =
      DisposerSkinListe(width(), height(), Tris > 0, !PanneauV->isHidden(), !PanneauH->isHidden());
  Bande->setGeometry(VersQRect(d.Bande));
  PanneauV->setGeometry(VersQRect(d.BarreV));
  PanneauH->setGeometry(VersQRect(d.BarreH));
  Liste->setGeometry(VersQRect(d.Liste));
  SynchroniserBarres();
  PlacerCurseursTri();
  EnDisposition = false;
}

void TBVSkinListe::resizeEvent(QResizeEvent* e) {
  TBVPanelArrondi::resizeEvent(e);
  Disposer();
  RamenerCoinHautGauche();
}

void TBVSkinListe::paintEvent(QPaintEvent* e) {
  if (!Lien.AvecSkin()) Lien.ChercherSkin();
  TBVPanelArrondi::paintEvent(e);
}

void TBVSkinListe::SetColCount(int n) { Liste->SetColCount(n); }

void TBVSkinListe::SetTaillePoliceCreation(int taille) {
  const int t = std::max(0, taille);
  if (t == Liste->TaillePoliceCreation) return;
  Liste->TaillePoliceCreation = t;
  Liste->update();
}

int TBVSkinListe::AjouterColonne(const std::string& nom, int largeur, const std::string& titre, TRappelEdition rappel,
                                 TPeintreCellule cellule, TPeintreCellule creation, TPeintreCellule titreP) {
  return Liste->AjouterColonne(nom, largeur, titre, std::move(rappel), std::move(cellule), std::move(creation),
                               std::move(titreP));
}

void TBVSkinListe::ReappliquerColonnes() {
  setUpdatesEnabled(false);
  Liste->ReappliquerColonnes();
  setUpdatesEnabled(true);
}

int TBVSkinListe::LargeurNecessaire() const {
  std::vector<int> l;
  for (int c = 0; c < Liste->ColCount(); ++c) l.push_back(Liste->LargeurColonne(c));
  return LargeurNecessaireListe(l, Liste->CalculerInfosFixes().LargeurLigneColonne, BarreV, Liste->BorderStyle() == bsSingle);
}

int TBVSkinListe::HauteurNecessaire() const {
  std::vector<int> h;
  for (int r = 0; r < Liste->RowCount(); ++r) h.push_back(Liste->HauteurLigne(r));
  return HauteurNecessaireListe(h, Liste->CalculerInfosFixes().LargeurLigneLigne, Tris > 0, skinListeBande, BarreH,
                                Liste->BorderStyle() == bsSingle);
}

int TBVSkinListe::LargeurNecessaireHorsColonnes() const {
  const std::vector<int> l(static_cast<std::size_t>(Liste->ColCount()), 0);
  return LargeurNecessaireListe(l, Liste->CalculerInfosFixes().LargeurLigneColonne, BarreV, Liste->BorderStyle() == bsSingle);
}

int TBVSkinListe::LargeurLibrePourColonne(int numero) const {
  return width() + Liste->GetLargeurColonne(numero) - LargeurNecessaire();
}

int TBVSkinListe::LargeurLibrePourColonneNommee(const std::string& nom) const {
  const int n = Liste->NumeroColonne(nom);
  return n < 0 ? 0 : LargeurLibrePourColonne(n);
}

TRect TBVSkinListe::ZoneLibreSousLignes() const {
  const TInfosDessin i = Liste->CalculerInfosDessin();
  int bas = i.FixeY;
  for (int r = Liste->LigneHaut(); r < Liste->RowCount(); ++r) bas += Liste->HauteurLigne(r) + i.LargeurLigneLigne;
  TRect z{i.LargeurLigneColonne, bas, Liste->LargeurClient(), Liste->HauteurClient()};
  if (z.Top >= z.Bottom) return {};
  return z;
}

TColor TBVSkinListe::CouleurLegere() const {
  return Lien.AvecSkin() ? Lien.GetBVSkinData()->SkinJeuxCouleurs().Legere : 0x808080;
}

void TBVSkinListe::RamenerCoinHautGauche() {
  const TListCoord max = Liste->HautGaucheMax();
  TListCoord n{Liste->ColonneGauche(), Liste->LigneHaut()};
  if (n.X > max.X && max.X >= Liste->FixedCols()) n.X = max.X;
  if (n.Y > max.Y && max.Y >= Liste->FixedRows()) n.Y = max.Y;
  Liste->DeplacerHautGauche(n.X, n.Y);
}

// --- Hints ----------------------------------------------------------------------------------

void TBVSkinListe::EffacerHint() {
  Liste->Hint.clear();
  if (TContexteKit* k = ContexteKit()) k->TexteBulle.clear();
  CelluleHint = {0, 0};
}

void TBVSkinListe::SetHintTitre(const std::string& colonne, const QString& texte) {
  if (texte.isEmpty()) HintsTitres.erase(colonne);
  else HintsTitres[colonne] = texte;
}

QString TBVSkinListe::HintTitre(const std::string& colonne) const {
  const auto it = HintsTitres.find(colonne);
  return it == HintsTitres.end() ? QString() : it->second;
}

// The cell under the pointer names its column to the hint handler; a header row shows its
// column's header hint whole.
void TBVSkinListe::GererHint(int x, int y) {
  const TListCoord cellule = Liste->PositionCelluleAvecInfos(x, y, Liste->CalculerInfosDessin());
  const int c = cellule.X >= 0 ? cellule.X + 1 : 0;
  const int r = cellule.Y >= 0 ? cellule.Y - Liste->FixedRows() + 1 : 0;
  const bool entete = cellule.Y >= 0 && r <= 0;
  if (!Liste->ShowHint || c <= 0 || (r <= 0 && !entete)) return EffacerHint();
  std::string nom = Liste->GetNomColonneAffichee(c);
  if (entete && HintTitre(nom).isEmpty()) return EffacerHint();
  if (TListCoord{c, r} == CelluleHint && !ActualiserHint) return;
  ActualiserHint = false;
  if (entete) {
    Liste->Hint = HintTitre(nom);
  } else {
    int supplement = 0;
    if (SurAccederHint) Liste->Hint = SurAccederHint(this, c, r, nom, supplement);
    if (!(SurAutoriserHint && SurAutoriserHint(this, r, nom))) {
      const int largeur = Liste->fontMetrics().horizontalAdvance(Liste->Hint);
      if (Liste->GetLargeurColonneNommee(nom) - 4 >= largeur + supplement) return EffacerHint();
    }
  }
  if (TContexteKit* k = ContexteKit()) {
    k->TexteBulle = Liste->Hint;
    k->BulleX = QCursor::pos().x();
    k->BulleY = QCursor::pos().y();
  }
  CelluleHint = {c, r};
}

// --- Context menu ---------------------------------------------------------------------------

void TBVSkinListe::contextMenuEvent(QContextMenuEvent* e) {
  e->accept();
  if (!PopupMenu) return;
  if (e->reason() == QContextMenuEvent::Keyboard) {
    PopupMenu->popup(mapToGlobal(QPoint(0, 0)));
    return;
  }
  if (!rect().contains(e->pos())) return;
  const QPoint p = Liste->mapFrom(this, e->pos());
  const TListCoord c = Liste->PositionCellule(p.x(), p.y());
  if (c.Y < Liste->FixedRows() || !Liste->LigneEstSelectionnee(c.Y - Liste->FixedRows() + 1)) return;
  PopupMenu->popup(e->globalPos());
}

// --- Self-test clicks -----------------------------------------------------------------------

void TBVSkinListe::CliquerLignes(const std::vector<std::uint32_t>& lignes) {
  const bool plusieurs = lignes.size() > 1;
  for (std::uint32_t n : lignes) {
    const int r = static_cast<int>(n) + Liste->FixedRows() - 1;
    const TInfosDessin i = Liste->CalculerInfosDessin();
    if (r >= Liste->RowCount() || r < Liste->LigneHaut() || r > i.DerniereLigneVisible ||
        Liste->ColonneGauche() > i.DerniereColonneVisible)
      continue;
    const TRect x = Liste->RectangleDeCellule(Liste->ColonneGauche(), r);
    const QPoint centre((x.Left + x.Right) / 2, (x.Top + x.Bottom) / 2);
    const Qt::KeyboardModifiers m = plusieurs ? Qt::ControlModifier : Qt::NoModifier;
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, centre, Liste->mapToGlobal(centre), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, m);
      QApplication::sendEvent(Liste, &e);
    }
  }
}

void TBVSkinListe::CliquerLigne(int ligne) {
  if (ligne > 0) CliquerLignes({static_cast<std::uint32_t>(ligne)});
}

// --- Class-level functions ------------------------------------------------------------------

TBVSkinListe* TBVSkinListe::SkinListeDeListe(const TZoKCustomList* liste) {
  if (!liste || !liste->EstSkinne) return nullptr;
  return dynamic_cast<TBVSkinListe*>(liste->parentWidget());
}

TBVSkinListe* TBVSkinListe::SkinListeParente(const QWidget* controle) {
  for (const QWidget* w = controle; w; w = w->parentWidget())
    if (auto* s = dynamic_cast<const TBVSkinListe*>(w)) return const_cast<TBVSkinListe*>(s);
  return nullptr;
}

void TBVSkinListe::JeuxCouleursListe(const TZoKCustomList* liste, TJeuxCouleurs& jeu) {
  const TBVSkinListe* s = SkinListeDeListe(liste);
  if (s && s->EstSkinnee()) jeu = s->GetBVSkinData()->SkinJeuxCouleurs();
  else jeu = JeuCouleursPredefini(0);
}

TColor TBVSkinListe::CouleurFondLigneSkin(const TZoKCustomList* liste, int niveau, int nombreNiveaux) {
  const TBVSkinListe* s = SkinListeDeListe(liste);
  if (!s) return 0xFFFFFF;
  if (nombreNiveaux == -1) nombreNiveaux = s->NombreNiveaux;
  TJeuxCouleurs jeu;
  JeuxCouleursListe(liste, jeu);
  switch (nombreNiveaux - niveau) {
    case -1:
    case 0: return jeu.Light;
    case 1: return jeu.Claire;
    case 2: return jeu.Moyen2;
    case 3: return jeu.Foncee;
    case 4: return jeu.Sombre;
    default: return 0xFFFFFF;
  }
}

TColor TBVSkinListe::CouleurFondSkinListe(const TZoKCustomList* liste) {
  const TBVSkinListe* s = SkinListeDeListe(liste);
  return s ? s->CouleurLegere() : 0xFFFFFF;
}

}  // namespace brevanor
