#include "ui/parameters/FicheParametreEtablissementRecreations.h"

#include <QMouseEvent>
#include <algorithm>
#include <tuple>

#include "kernel/Traduire.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

QString freTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

constexpr int freMarge = 8, freTitre = 22, freLigne = 24, freCombo = 90;
// The marks of the mid-day break at the grid's edges, and the bars between them.
constexpr int freLargeurMarque = 15, freDebutBarres = 16;

}  // namespace

TFicheParametreEtablissementRecreations::TFicheParametreEtablissementRecreations(QWidget* parent,
                                                                                 TContexteApplication& contexte,
                                                                                 TContexteParametres& parametres,
                                                                                 IServicesPagesPause& services,
                                                                                 bool consultation)
    : TBVSkinFrame(parent), Modele(std::make_unique<TPageRecreations>(contexte, parametres, services, consultation)) {
  FormCreate();
}

TFicheParametreEtablissementRecreations::~TFicheParametreEtablissementRecreations() {
  if (GrilleInterclasse != nullptr) ReleverCurseurs(GrilleInterclasse);
}

TBVSkinFrame* TFicheParametreEtablissementRecreations::Creer(const TDemandePageParametres& demande) {
  if (demande.Groupes.Application == nullptr) return nullptr;
  auto services = std::make_unique<TServicesPagesPauseProgramme>(demande);
  auto* page = new TFicheParametreEtablissementRecreations(demande.Proprietaire, *demande.Groupes.Application,
                                                           demande.Groupes.Contexte, *services,
                                                           demande.Groupes.Conditions.SessionEnConsultation());
  page->ServicesPropres = std::move(services);
  return page;
}

void TFicheParametreEtablissementRecreations::FormCreate() {
  setObjectName("FicheParametreEtablissementRecreations");
  ZoKPanel5 = new TBVSkinPanelTitre(this);
  ZoKPanel5->setObjectName("ZoKPanel5");
  ZoKPanel5->SetCaption(freTexte("WinEtatGestionInterclasses"));
  ZoKPanel5->SetBoutonAide(true);
  ZoKPanel5->SetIdentifiantAide("MFicheRecreations");

  for (std::uint32_t demi : {TPageRecreations::Matin, TPageRecreations::ApresMidi}) {
    auto* c = new TBVSkinCheckBox(this);
    c->setObjectName(demi == 1 ? "BtnInterclasseMatin" : "BtnInterclasseApresMidi");
    c->SetCaption(freTexte(demi == 1 ? "FicParametreEtablissementRecreationsRecreMatin"
                                     : "FicParametreEtablissementRecreationsRecreApresMidi"));
    c->OnClick = [this, demi, c](QWidget*) {
      if (EnActualisation) return;
      ProtegerGestionnaire([&] {
        (void)Modele->CocherRecreation(demi, c->Checked());
        Montrer();
      });
    };
    auto* l = new TBVbsSkinComboBox(this);
    l->setObjectName(demi == 1 ? "ComboBoxInterclasseMatin" : "ComboBoxInterclasseApresMidi");
    QObject::connect(l, qOverload<int>(&QComboBox::activated), this, [this, demi](int i) {
      if (EnActualisation || i < 0) return;
      ProtegerGestionnaire([&] {
        (void)Modele->ChoisirDansListe(demi, i);
        Montrer();
      });
    });
    (demi == 1 ? BtnInterclasseMatin : BtnInterclasseApresMidi) = c;
    (demi == 1 ? ComboBoxInterclasseMatin : ComboBoxInterclasseApresMidi) = l;
  }

  GrilleInterclasse = TBVCustomGrille::Creer<TBVCustomGrille>(this);
  GrilleInterclasse->setObjectName("GrilleInterclasse");
  PreparerGrillePause(GrilleInterclasse, Modele->P == 1 && Modele->Sequences);
  QWidget* surface = GrilleInterclasse->Surface();
  for (auto [barre, nom] : {std::pair{&PanelICDP1, "PanelICDP1"}, std::pair{&PanelICDP11, "PanelICDP11"},
                            std::pair{&PanelICDP2, "PanelICDP2"}, std::pair{&PanelICDP22, "PanelICDP22"},
                            std::pair{&BarreICMatin, "BarreICMatin"}, std::pair{&BarreICApresMidi, "BarreICApresMidi"}}) {
    *barre = new TBarrePause(surface);
    (*barre)->setObjectName(nom);
  }
  CadreGlissement = new TCadreGlissementPause(surface);
  CadreGlissement->setObjectName("CadreGlissement");
  CadreGlissement->Couleur = CouleurCadre;

  Modele->Creation();
  const bool actif = !Modele->Consultation;
  for (QWidget* w : std::initializer_list<QWidget*>{GrilleInterclasse, BarreICMatin, BarreICApresMidi, BtnInterclasseMatin,
                                                    BtnInterclasseApresMidi, ComboBoxInterclasseMatin,
                                                    ComboBoxInterclasseApresMidi})
    w->setEnabled(actif);
  Montrer();
  Disposer();
}

void TFicheParametreEtablissementRecreations::Montrer() {
  const TPageRecreations& m = *Modele;
  EnActualisation = true;
  for (std::uint32_t demi : {TPageRecreations::Matin, TPageRecreations::ApresMidi}) {
    const TPageRecreations::TRecreation& r = m.Recreation(demi);
    Case(demi)->SetCoche(r.Active);
    TBVbsSkinComboBox* l = Liste(demi);
    l->clear();
    for (const std::string& t : r.Liste) l->addItem(QString::fromStdString(t));
    l->setCurrentIndex(r.Selection);
    l->setVisible(r.Active);
    Barre(demi)->setVisible(r.Active);
  }
  EnActualisation = false;
  PlacerBarres();
  RafraichirGrille(GrilleInterclasse);
}

void TFicheParametreEtablissementRecreations::PlacerBarres() {
  const TPageRecreations& m = *Modele;
  const int largeur = GrilleInterclasse->Surface()->width();
  const int h = GrilleInterclasse->RowHeight();
  const auto couleur = static_cast<TColor>(m.CouleurMarques);
  for (auto [barre, x, ligne] : {std::tuple{PanelICDP1, 1, m.M}, std::tuple{PanelICDP11, largeur - 18, m.M},
                                 std::tuple{PanelICDP2, 1, m.A}, std::tuple{PanelICDP22, largeur - 18, m.A}}) {
    barre->SetCouleur(couleur);
    barre->setGeometry(x, HautBarre(ligne, h), freLargeurMarque, HauteurBarrePause);
    barre->show();
  }
  for (std::uint32_t demi : {TPageRecreations::Matin, TPageRecreations::ApresMidi}) {
    TBarrePause* barre = Barre(demi);
    barre->SetCouleur(CouleurJaunePause);
    barre->setGeometry(freDebutBarres, HautBarre(m.Recreation(demi).Place, h), std::max(1, largeur - 33),
                       HauteurBarrePause);
    if (!m.Consultation)
      barre->SetGestionnaires([this, demi](QMouseEvent* e) { Appui(demi, e); },
                              [this, demi](QMouseEvent* e) { Deplacement(demi, e); },
                              [this, demi](QMouseEvent* e) { Relache(demi, e); });
    barre->raise();
  }
  PlacerEtiquettesSequencesPause(GrilleInterclasse, EtiquettesSequences, m.EtiquettesSequences, m.P, 0, 9);
}

void TFicheParametreEtablissementRecreations::Appui(std::uint32_t demi, QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton)) return;
  TBarrePause* barre = Barre(demi);
  Glisse = DebutGlissementPause(static_cast<int>(e->position().y()), barre->y(), GrilleInterclasse->RowHeight(),
                                Modele->Recreation(demi).Place);
  Glissement = true;
  // The frame 15 pixels to the right of the bar and 3 pixels up.
  CadreGlissement->setGeometry(barre->geometry().translated(15, -3));
  CadreGlissement->show();
  CadreGlissement->raise();
}

void TFicheParametreEtablissementRecreations::Deplacement(std::uint32_t demi, QMouseEvent* e) {
  if (!Glissement) return;
  TBarrePause* barre = Barre(demi);
  const int h = GrilleInterclasse->RowHeight();
  const int r = Modele->LigneGlissee(
      demi, LigneSousBarre(static_cast<int>(e->position().y()), barre->y(), h) - Glisse.Decalage);
  if (r == Glisse.Ligne) return;
  Glisse.Ligne = r;
  CadreGlissement->move(CadreGlissement->x(), HautBarre(r, h) - 3);
  GrilleInterclasse->RendreCaseVisible({0, std::min(r, Modele->N - 1)});
  CadreGlissement->update();
}

void TFicheParametreEtablissementRecreations::Relache(std::uint32_t demi, QMouseEvent*) {
  if (!Glissement) return;
  Glissement = false;
  CadreGlissement->hide();
  Barre(demi)->move(Barre(demi)->x(), CadreGlissement->y() + 3);
  (void)Modele->DeposerBarre(demi, Glisse.Ligne);
  Montrer();
}

void TFicheParametreEtablissementRecreations::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFicheParametreEtablissementRecreations::Disposer() {
  if (GrilleInterclasse == nullptr) return;
  const int w = width(), h = height();
  ZoKPanel5->setGeometry(0, 0, w, freTitre);
  int y = freTitre + freMarge;
  // The lists 10 pixels right of the wider box.
  int largeurCases = 0;
  for (TBVSkinCheckBox* c : {BtnInterclasseMatin, BtnInterclasseApresMidi}) {
    const int l = c->fontMetrics().horizontalAdvance(c->Caption()) + 24;
    largeurCases = std::max(largeurCases, l);
  }
  for (std::uint32_t demi : {TPageRecreations::Matin, TPageRecreations::ApresMidi}) {
    Case(demi)->setGeometry(freMarge, y, largeurCases, 18);
    Liste(demi)->setGeometry(freMarge + largeurCases + 10, y - 1, freCombo, 20);
    y += freLigne;
  }
  y += 4;
  GrilleInterclasse->setGeometry(freMarge, y, w - 2 * freMarge, std::max(40, h - y - freMarge));
  AjusterLignesGrillePause(GrilleInterclasse, Modele->N);
  PlacerBarres();
}

}  // namespace brevanor
