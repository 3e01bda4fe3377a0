#include "ui/kit/windows/DialogueCouleur.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "core/objects/Traduction.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

using namespace choixcouleur;

namespace {

constexpr TChaineDeRessource RS_TITREBOITE{"BVbsColorCtrls_RS_TITREBOITE", "Choix de la couleur"};
constexpr TChaineDeRessource RS_CouleurBase{"BVbsColorCtrls_RS_BVbsColorCtrlsLabelCouleurBase", "Couleurs de base"};
constexpr TChaineDeRessource RS_CouleurPerso{"BVbsColorCtrls_RS_BVbsColorCtrlsLabelCouleurPersonnalisee", "Couleurs personnalisées"};
constexpr TChaineDeRessource RS_Ajouter{"BVbsColorCtrls_RS_BVbsColorCtrlsCaptionCustomColor", "Ajouter aux couleurs personnalisées"};
constexpr TChaineDeRessource RS_Valider{"BVbsColorCtrls_RS_BVbsColorCtrlsCaptionValider", "Valider"};
constexpr TChaineDeRessource RS_Annuler{"BVbsColorCtrls_RS_BVbsColorCtrlsCaptionAnnuler", "Annuler"};

QString TexteRS(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

TColor FondSkin(const QWidget* w) {
  const auto* s = dynamic_cast<const ISkinnable*>(w);
  TBVbsSkinData* d = s ? s->GetBVSkinData() : nullptr;
  return d ? d->SkinJeuxCouleurs().Light : clBtnFace;
}

TColor Composer(int r, int g, int b) {
  return TUtilitairesCouleur::Couleur(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                      static_cast<std::uint8_t>(b));
}

}  // namespace

// --- Grids, preview, picture --------------------------------------------------------------------

TGrilleCouleurs::TGrilleCouleurs(QWidget* parent, int lignes, int colonnes)
    : TControleSkinnable(parent), Couleurs(static_cast<std::size_t>(lignes * colonnes), 0xFFFFFF),
      Lignes(lignes), Colonnes(colonnes) {}

TRect TGrilleCouleurs::Cellule(int index) const {
  const int l = index / Colonnes, c = index % Colonnes;
  const int lc = (width() - 4) / Colonnes, hc = (height() - 4) / Lignes;
  return {2 + c * lc + 1, 2 + l * hc + 1, 2 + (c + 1) * lc - 1, 2 + (l + 1) * hc - 1};
}

int TGrilleCouleurs::CelluleEn(int x, int y) const {
  for (int i = 0; i < static_cast<int>(Couleurs.size()); ++i)
    if (Cellule(i).Contient(x, y)) return i;
  return -1;
}

void TGrilleCouleurs::SelectionnerCouleur(TColor c) {
  Selection = -1;
  for (int i = 0; i < static_cast<int>(Couleurs.size()); ++i)
    if (Couleurs[i] == c) {
      Selection = i;
      break;
    }
  update();
}

void TGrilleCouleurs::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(FondSkin(this)));
  for (int i = 0; i < static_cast<int>(Couleurs.size()); ++i) {
    const TRect r = Cellule(i);
    p.fillRect(VersQRect(r), VersQColor(Couleurs[i]));
    p.setPen(i == Selection ? Qt::black : Qt::gray);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.Left - 1, r.Top - 1, r.Largeur() + 1, r.Hauteur() + 1);
  }
}

void TGrilleCouleurs::mousePressEvent(QMouseEvent* e) {
  const int i = CelluleEn(e->position().toPoint().x(), e->position().toPoint().y());
  if (i < 0) return;
  Selection = i;
  update();
  if (OnChange) ProtegerGestionnaire([this, i] { OnChange(Couleurs[i]); });
}

TGrilleCouleursPerso::TGrilleCouleursPerso(QWidget* parent) : TGrilleCouleurs(parent, 2, 6) {}

void TGrilleCouleursPerso::Definir(const TCouleursPerso& p) {
  Couleurs.assign(p.Couleurs.begin(), p.Couleurs.end());
  Index = p.Index;
  update();
}

TCouleursPerso TGrilleCouleursPerso::Perso() const {
  TCouleursPerso p;
  std::copy(Couleurs.begin(), Couleurs.end(), p.Couleurs.begin());
  p.Index = Index;
  return p;
}

void TGrilleCouleursPerso::AjouterCouleur(TColor c) {
  TCouleursPerso p = Perso();
  p.Ajouter(c);
  Definir(p);
}

void TApercuCouleur::SetCouleur(TColor c) {
  Valeur = c;
  update();
}

void TApercuCouleur::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Valeur));
  p.setPen(Qt::black);
  p.drawRect(0, 0, width() - 1, height() - 1);
}

TSelecteurCouleur::TSelecteurCouleur(QWidget* parent) : QWidget(parent) {}

void TSelecteurCouleur::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Image);
}

// --- Dialog -------------------------------------------------------------------------------------

TBVbsSkinColorDialog::TBVbsSkinColorDialog(QObject* owner)
    : QObject(owner), Selecteur(std::make_unique<TCouleurSelecteur>()) {}

TBVbsSkinColorDialog::~TBVbsSkinColorDialog() = default;

bool TBVbsSkinColorDialog::Executer(TBVbsSkinData* donnees) {
  Skin = donnees;
  std::unique_ptr<TBVSkinFormArrondie> f(TBVSkinFormArrondie::Creer(nullptr, nullptr, donnees, TexteRS(RS_TITREBOITE)));
  struct Oubli {
    TControles& c;
    ~Oubli() { c = {}; }
  } oubli{C};
  Construire(f.get());
  if (donnees) f->SetBVSkinData(donnees);
  const bool ok = f->Executer() == 1;
  if (ok) {
    Color = C.Apercu->Couleur();
    Perso = C.GrillePerso->Perso();
  }
  return ok;
}

void TBVbsSkinColorDialog::Construire(TBVSkinFormArrondie* f) {
  C = {};
  C.Fenetre = f;
  f->SetClientWidth(378);
  auto* client = new QWidget(f);
  const int largeur = 378;
  auto libelle = [client](const QString& texte, int x, int y) {
    auto* l = new TBVLabel(client);
    l->setFont(PoliceKit(QStringLiteral("Arial"), 8));
    l->SetCaption(texte);
    l->SetAutoSize(true);
    l->move(x, y);
    return l;
  };
  TBVLabel* l1 = libelle(TexteRS(RS_CouleurBase), 5, 5);
  const int basLibelle = l1->y() + l1->height();
  C.GrilleBase = new TGrilleCouleurs(client, 8, 6);
  C.GrilleBase->Couleurs.assign(CouleursDeBase().begin(), CouleursDeBase().end());
  C.GrilleBase->setGeometry(5, basLibelle + 5, 165, 195 - basLibelle);
  C.GrilleBase->OnChange = [this](TColor c) { SurGrille(c); };
  const int basGrille = C.GrilleBase->y() + C.GrilleBase->height();
  TBVLabel* l2 = libelle(TexteRS(RS_CouleurPerso), 5, basGrille + 5);
  C.GrillePerso = new TGrilleCouleursPerso(client);
  C.GrillePerso->setGeometry(5, l2->y() + l2->height() + 5, 165, 68 - l2->height());
  C.GrillePerso->Definir(Perso);
  C.GrillePerso->OnChange = [this](TColor c) { SurGrille(c); };

  auto* conteneur = new QWidget(client);
  conteneur->setGeometry(C.GrilleBase->x() + C.GrilleBase->width() + 5, 5, TaillePicker, TaillePicker);
  C.Selecteur = new TSelecteurCouleur(conteneur);
  C.Selecteur->setGeometry(0, 0, TaillePicker, TaillePicker);
  Decalage = (C.Selecteur->width() - TaillePicker) / 2;
  C.Selecteur->OnPress = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Zone = ZoneDuPoint(p.x() - Decalage, p.y());
    if (e->button() == Qt::LeftButton) AppliquerPoint(p.x() - Decalage, p.y());
  };
  C.Selecteur->OnMove = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->buttons() & Qt::LeftButton) AppliquerPoint(p.x() - Decalage, p.y());
  };
  C.Selecteur->OnRelease = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) AppliquerPoint(p.x() - Decalage, p.y());
    Zone = TZone::Aucune;
  };
  Zone = TZone::Aucune;
  Selecteur->DefinirRVB(0);
  DessinerSelecteur();

  const int hauteurPerso = C.GrillePerso->height();
  C.Apercu = new TApercuCouleur(client);
  C.Apercu->setGeometry(C.GrillePerso->x() + C.GrillePerso->width() + 5, C.GrillePerso->y(), hauteurPerso, hauteurPerso);

  auto champ = [this, client](int max, void (TBVbsSkinColorDialog::*surChange)()) {
    auto* s = new TBVbsSkinSpinEdit(client);
    s->resize(40, 21);
    s->setRange(0, max);
    s->setValue(0);
    if (Skin) s->SetBVSkinData(Skin);
    QObject::connect(s, &QSpinBox::valueChanged, client, [this, surChange] { ProtegerGestionnaire([this, surChange] { (this->*surChange)(); }); });
    return s;
  };
  const int gaucheR = C.Apercu->x() + C.Apercu->width() + 25;
  TBVLabel* lr = libelle(QStringLiteral("R :"), gaucheR, 0);
  TBVbsSkinSpinEdit** rvb[] = {&C.R, &C.G, &C.B};
  const char* nomsRVB[] = {"R :", "G :", "B :"};
  int haut = basGrille + 10;
  for (int i = 0; i < 3; ++i) {
    TBVLabel* l = i == 0 ? lr : libelle(QString::fromLatin1(nomsRVB[i]), gaucheR, 0);
    *rvb[i] = champ(255, &TBVbsSkinColorDialog::SurRVB);
    (*rvb[i])->move(lr->x() + lr->width() + 2, haut);
    l->move(l->x(), haut + (21 - l->height()) / 2);
    haut += 21 + 8;
  }
  const int gaucheH = C.R->x() + C.R->width() + 5;
  TBVLabel* lh = libelle(QStringLiteral("H :"), gaucheH, 0);
  TBVbsSkinSpinEdit** tsv[] = {&C.H, &C.S, &C.L};
  const char* nomsTSV[] = {"H :", "S :", "L :"};
  haut = basGrille + 10;
  for (int i = 0; i < 3; ++i) {
    TBVLabel* l = i == 0 ? lh : libelle(QString::fromLatin1(nomsTSV[i]), gaucheH, 0);
    *tsv[i] = champ(i == 0 ? 359 : 100, &TBVbsSkinColorDialog::SurTSV);
    (*tsv[i])->move(lh->x() + lh->width() + 2, haut);
    l->move(l->x(), haut + (21 - l->height()) / 2);
    haut += 21 + 8;
  }
  auto bouton = [this, client](const TChaineDeRessource& texte) {
    auto* b = new TBVbsSkinButton(client);
    b->SetCaption(TexteRS(texte));
    b->resize(b->LargeurNaturelle(), 25);
    if (Skin) b->SetBVSkinData(Skin);
    return b;
  };
  C.Ajouter = bouton(RS_Ajouter);
  C.Ajouter->move(largeur - 5 - C.Ajouter->width(), C.L->y() + C.L->height() + 3);
  C.Ajouter->OnClick = [this](QWidget*) { C.GrillePerso->AjouterCouleur(C.Apercu->Couleur()); };
  C.Valider = bouton(RS_Valider);
  C.Valider->ModalResult = 1;
  C.Valider->SetDefault(true);
  C.Annuler = bouton(RS_Annuler);
  C.Annuler->ModalResult = 2;
  C.Annuler->Cancel = true;
  for (TBVbsSkinButton* b : {C.Valider, C.Annuler}) {
    b->SetGroupeAlignement(gaJustifieDroite);
    b->SetGroupeAlignementIndex(1);
  }
  const int hautBoutons = C.Ajouter->y() + C.Ajouter->height();
  C.Valider->move(largeur - 5 - C.Valider->width(), hautBoutons);
  C.Annuler->move(C.Valider->x() - C.Annuler->width(), hautBoutons);
  TBVSkinFormArrondie* fenetre = f;
  C.Valider->OnClick = [fenetre](QWidget*) {
    fenetre->ModalResult = 1;
    fenetre->hide();
  };
  C.Annuler->OnClick = [fenetre](QWidget*) {
    fenetre->ModalResult = 2;
    fenetre->hide();
  };
  f->SetClientHeight(C.Valider->y() + C.Valider->height() + 5);
  client->setGeometry(f->contentsRect().left(), f->contentsRect().top(), largeur, C.Valider->y() + C.Valider->height() + 5);

  C.Apercu->SetCouleur(Color);
  C.GrilleBase->SelectionnerCouleur(Color);
  DefinirRVB(Color);  // their change events bring the other fields and the picker along
}

void TBVbsSkinColorDialog::DefinirRVB(TColor c) {
  const TColor x = CouleurRVB(c);
  C.R->setValue(x & 0xFF);
  C.G->setValue((x >> 8) & 0xFF);
  C.B->setValue((x >> 16) & 0xFF);
}

void TBVbsSkinColorDialog::DefinirTSV(TColor c) {
  const TTSV t = VersTSV(c);
  C.H->setValue(t.H);
  C.S->setValue(t.S);
  C.L->setValue(t.V);
}

void TBVbsSkinColorDialog::SurGrille(TColor c) {
  GardeRVB = true;
  DefinirRVB(c);
  GardeRVB = false;
  C.Apercu->SetCouleur(c);
  GardeTSV = true;
  DefinirTSV(c);
  if (!SourceSelecteur) SuivreCouleur(c);
  GardeTSV = false;
}

void TBVbsSkinColorDialog::SurRVB() {
  if (GardeRVB || !C.R) return;
  const TColor c = Composer(C.R->value(), C.G->value(), C.B->value());
  C.Apercu->SetCouleur(c);
  GardeTSV = true;
  DefinirTSV(c);
  if (!SourceSelecteur) SuivreCouleur(c);
  GardeTSV = false;
}

void TBVbsSkinColorDialog::SurTSV() {
  if (GardeTSV || !C.H) return;
  const TColor c = DepuisTSV(C.H->value(), C.S->value(), C.L->value());
  C.Apercu->SetCouleur(c);
  GardeRVB = true;
  DefinirRVB(c);
  if (!SourceSelecteur) SuivreCouleur(c);
  GardeRVB = false;
}

void TBVbsSkinColorDialog::SuivreCouleur(TColor c) {
  Selecteur->DefinirRVB(c);
  DessinerSelecteur();
}

void TBVbsSkinColorDialog::SelecteurAChange() {
  SourceSelecteur = true;
  DefinirRVB(Selecteur->RVB());
  SourceSelecteur = false;
}

namespace {
std::vector<std::uint32_t>& PixelsDe(TSelecteurCouleur* s) {
  static thread_local std::vector<std::uint32_t> tampon;
  const QImage& i = s->Image;
  tampon.assign(reinterpret_cast<const std::uint32_t*>(i.constBits()),
                reinterpret_cast<const std::uint32_t*>(i.constBits()) + static_cast<std::size_t>(TaillePicker) * TaillePicker);
  return tampon;
}
void Afficher(TSelecteurCouleur* s, const std::vector<std::uint32_t>& pixels) {
  s->Image = QImage(reinterpret_cast<const uchar*>(pixels.data()), TaillePicker, TaillePicker, TaillePicker * 4,
                    QImage::Format_ARGB32)
                 .copy();
  s->update();
}
}  // namespace

void TBVbsSkinColorDialog::DessinerSelecteur() {
  // The ring and the square for the current hue, then the markers.
  std::vector<std::uint32_t> pixels;
  const bool chargee = Skin && !Skin->ImagesSkin.empty();
  choixcouleur::DessinerSelecteur(pixels, chargee ? Skin->SkinJeuxCouleurs().Light : clBtnFace, Selecteur->Teinte);
  BasculerMarqueurs(pixels, *Selecteur);
  Afficher(C.Selecteur, pixels);
  ++DessinsSelecteur;
}

void TBVbsSkinColorDialog::AppliquerPoint(int x, int y) {
  if (Zone == TZone::Anneau) {
    const std::uint8_t h = OctetTeinteDuPoint(x, y);
    if (h == Selecteur->OctetH) return;
    Selecteur->DefinirOctets(h, Selecteur->OctetS, Selecteur->OctetL);
    SelecteurAChange();
    DessinerSelecteur();
  } else if (Zone == TZone::Carre) {
    std::uint8_t s, l;
    OctetsCarreDuPoint(x, y, s, l);
    std::vector<std::uint32_t>& pixels = PixelsDe(C.Selecteur);
    BasculerMarqueurs(pixels, *Selecteur);  // erased
    Selecteur->DefinirOctets(Selecteur->OctetH, s, l);
    SelecteurAChange();
    BasculerMarqueurs(pixels, *Selecteur);
    Afficher(C.Selecteur, pixels);
  }
}

}  // namespace brevanor
