#include "forecast/servicedisplays/FicheCoutStructurePRV.h"

#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>

#include "forecast/windows/models/CoutStructures.h"
#include "kernel/Traduire.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

constexpr const char* fcClasse = "TFicheCoutStructurePRV";

QString fcTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString fcQ(const std::string& t) { return QString::fromStdString(t); }

QColor fcEntete() { return VersQColor(JeuCouleursPredefini(0).Foncee); }

}  // namespace

// ---- The table ----

TTableauCoutWidget::TTableauCoutWidget(TNetBase* base, const TAffichageCoutStructure& affichage, QWidget* parent)
    : QWidget(parent), Base(base), Affichage(affichage) {}

QRect TTableauCoutWidget::RectangleCellule(std::size_t ligne, std::size_t colonne) const {
  const int x = colonne == 0 ? 0 : LargeurTetes + LargeurNiveau * static_cast<int>(colonne - 1);
  return {x, HauteurLigne * static_cast<int>(ligne), colonne == 0 ? LargeurTetes : LargeurNiveau, HauteurLigne};
}

QSize TTableauCoutWidget::TailleNecessaire() const {
  const TCoutStructures& c = Affichage.Cout();
  return {LargeurTetes + LargeurNiveau * static_cast<int>(c.NiveauxCout().size() + 1) + 1,
          HauteurLigne * static_cast<int>(LignesEnTete + c.MatieresCout().size() + 2) + 1};
}

QString TTableauCoutWidget::Texte(std::size_t ligne, std::size_t colonne) const {
  const TCoutStructures& c = Affichage.Cout();
  const std::size_t niveaux = c.NiveauxCout().size(), matieres = c.MatieresCout().size();
  const bool total = colonne == niveaux + 1;
  const std::size_t n = colonne - 1;
  if (ligne < LignesEnTete) {
    static constexpr const char* tetes[] = {"FicCoutStructurePRVNiveau", "FicCoutStructurePRVNbEleves",
                                            "FicCoutStructurePRVNbClasses", "FicCoutStructurePRVEffMoy"};
    if (colonne == 0) return fcTexte(tetes[ligne]);
    switch (ligne) {
      case 0: return total ? fcTexte("FicCoutStructurePRVTotal") : fcQ(c.TexteLibelleNiveau(Base, n));
      case 1: return fcQ(total ? c.TexteEffectifTotal() : c.TexteEffectifNiveau(n));
      case 2: return fcQ(total ? c.TexteNombreClassesTotal() : c.TexteNombreClassesNiveau(n));
      default: return fcQ(total ? c.TexteEffectifMoyenTotal() : c.TexteEffectifMoyenNiveau(n));
    }
  }
  const std::size_t m = ligne - LignesEnTete;
  if (m < matieres) {
    const TMatiereCout& mc = c.MatieresCout()[m];
    if (colonne == 0)
      return mc.EstEntete() ? fcQ(c.TexteSousFamille(Base, m))
                            : fcQ(c.TexteMatiere(Base, m) + " " + c.TexteModaliteMatiere(m));
    return fcQ(total ? c.TexteHeuresMatiere(Base, m) : c.TexteHeuresCellule(Base, m, n));
  }
  if (m == matieres) {
    if (colonne == 0) return fcTexte("FicCoutStructurePRVTotalHeures");
    return fcQ(total ? c.TexteHeuresTotales(Base) : c.TexteHeuresNiveau(Base, n));
  }
  if (colonne == 0) return fcTexte("FicCoutStructurePRVHPE");
  return fcQ(total ? c.TexteHeuresParEleveTotal() : c.TexteHeuresParEleveNiveau(n));
}

void TTableauCoutWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const TCoutStructures& c = Affichage.Cout();
  const std::size_t niveaux = c.NiveauxCout().size(), matieres = c.MatieresCout().size();
  const std::size_t lignes = LignesEnTete + matieres + 2;
  QFont gras = font();
  gras.setBold(true);
  for (std::size_t l = 0; l < lignes; ++l)
    for (std::size_t k = 0; k <= niveaux + 1; ++k) {
      const QRect r = RectangleCellule(l, k);
      const bool entete = l < LignesEnTete || l >= LignesEnTete + matieres || k == niveaux + 1 || k == 0;
      const bool sousFamille = l >= LignesEnTete && l < LignesEnTete + matieres && c.MatieresCout()[l - LignesEnTete].EstEntete();
      const bool rang = l >= LignesEnTete && l < LignesEnTete + matieres && k > 0 && k <= niveaux;
      p.fillRect(r, rang || (k == 0 && !entete) ? QColor(Qt::white) : fcEntete());
      if (k == 0 && l >= LignesEnTete && l < LignesEnTete + matieres) p.fillRect(r, Qt::white);
      p.setPen(Qt::gray);
      p.drawRect(r.adjusted(0, 0, -1, -1));
      const bool enBlanc = !rang && !(k == 0 && l >= LignesEnTete && l < LignesEnTete + matieres);
      p.setPen(enBlanc ? Qt::white : Qt::black);
      const bool enGras = enBlanc || (rang && (sousFamille || c.MatieresCout()[l - LignesEnTete].SousFamille < 0));
      p.setFont(enGras ? gras : font());
      p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignVCenter | (k == 0 ? Qt::AlignLeft : Qt::AlignRight), Texte(l, k));
    }
}

// ---- The level picker ----

TFicheNiveauxStructurePRV::TFicheNiveauxStructurePRV(TChoixNiveauxCout& choix, QWidget* parent)
    : QDialog(parent), BtnValider(new TBVbsSkinButton(this)), BtnAnnuler(new TBVbsSkinButton(this)), Choix(choix) {
  setWindowTitle(fcTexte("FicNiveauxStructurePRVChoixNiveaux"));
  const int lignes = static_cast<int>(Choix.Lignes().size()) + 1;
  resize(LargeurLibelle + LargeurChoix + 20, HauteurLigne * lignes + 50);
  BtnValider->SetCaption(fcTexte("FicNiveauxStructurePRVValider"));
  BtnAnnuler->SetCaption(fcTexte("FicNiveauxStructurePRVAnnuler"));
  BtnValider->setGeometry(10, HauteurLigne * lignes + 14, 80, 24);
  BtnAnnuler->setGeometry(100, HauteurLigne * lignes + 14, 80, 24);
  BtnValider->OnClick = [this](QWidget*) {
    if (Choix.ValiderActif()) accept();
  };
  BtnAnnuler->OnClick = [this](QWidget*) { reject(); };
  BtnValider->setEnabled(Choix.ValiderActif());
}

QRect TFicheNiveauxStructurePRV::RectangleChoix(std::size_t ligne) const {
  return {10 + LargeurLibelle, 10 + HauteurLigne * static_cast<int>(ligne + 1), LargeurChoix, HauteurLigne};
}

void TFicheNiveauxStructurePRV::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  QFont gras = font();
  gras.setBold(true);
  p.setFont(gras);
  p.setPen(Qt::black);
  p.drawText(QRect(10, 10, LargeurLibelle, HauteurLigne), Qt::AlignVCenter | Qt::AlignLeft,
             fcTexte("FicNiveauxStructurePRVLibelle"));
  p.drawText(QRect(10 + LargeurLibelle, 10, LargeurChoix, HauteurLigne), Qt::AlignCenter, fcTexte("FicNiveauxStructurePRVChoix"));
  p.setFont(font());
  const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
  for (std::size_t i = 0; i < Choix.Lignes().size(); ++i) {
    const QRect choix = RectangleChoix(i);
    const QRect libelle(10, choix.y(), LargeurLibelle, HauteurLigne);
    p.setPen(Qt::gray);
    p.drawRect(libelle.adjusted(0, 0, -1, -1));
    p.drawRect(choix.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(libelle.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, fcQ(Choix.Lignes()[i].Nom));
    if (!Choix.Lignes()[i].Coche) continue;
    if (!coche.isNull())
      p.drawImage(QRect(choix.center().x() - 7, choix.center().y() - 7, 14, 14), coche);
    else
      p.fillRect(choix.adjusted(20, 4, -20, -4), Qt::darkGreen);
  }
}

void TFicheNiveauxStructurePRV::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  for (std::size_t i = 0; i < Choix.Lignes().size(); ++i)
    if (RectangleChoix(i).contains(pt)) Choix.Basculer(i);
  BtnValider->setEnabled(Choix.ValiderActif());
  update();
}

// ---- The display ----

TFicheCoutStructurePRV::TFicheCoutStructurePRV(TNetBase* base, QWidget* parent,
                                               std::function<bool(std::set<std::uint32_t>&)> choisirNiveaux)
    : TFormAffichageZOK(parent),
      PanelFond(new TBVSkinPanel(this)),
      LabelTitre(new QLabel(PanelFond)),
      LabelNiveaux(new QLabel(PanelFond)),
      BtnNiveaux(new TBVbsSkinButton(PanelFond)),
      ComboFamilles(new TBVbsSkinComboBox(PanelFond)),
      LabelMessage(new QLabel(PanelFond)),
      Tableau(nullptr),
      Base(base),
      Donnees(base),
      ChoisirNiveaux(std::move(choisirNiveaux)) {
  if (!ChoisirNiveaux)
    ChoisirNiveaux = [this](std::set<std::uint32_t>& niveaux) {
      TChoixNiveauxCout choix(Base, niveaux);
      TFicheNiveauxStructurePRV fiche(choix, this);
      fiche.move(mapToGlobal(BtnNiveaux->geometry().topRight()) + QPoint(10, -10));
      return fiche.exec() == QDialog::Accepted && choix.Valider(niveaux);
    };
  Tableau = new TTableauCoutWidget(base, Donnees, PanelFond);
  resize(700, 450);
  PanelFond->BevelOuter = bvNone;
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  BtnNiveaux->SetCaption(QStringLiteral("..."));
  BtnNiveaux->setToolTip(fcTexte("FicheCoutStructurePRVHintBtnNiveau"));
  LabelMessage->setText(fcTexte("FicCoutStructurePRVMessageFond"));
  LabelMessage->setWordWrap(true);
  LabelMessage->setAlignment(Qt::AlignCenter);
  BtnNiveaux->OnClick = [this](QWidget*) {
    if (ChoisirNiveaux && ChoisirNiveaux(Donnees.NiveauxChoisis())) {
      Donnees.Actualiser();
      Remplir();
    }
  };
  QObject::connect(ComboFamilles, QOverload<int>::of(&QComboBox::activated), this, [this](int item) {
    Donnees.ChoisirFamille(item);
    Remplir();
  });
  PanelFond->hide();
}

TFicheCoutStructurePRV::~TFicheCoutStructurePRV() {
  if (Entre) Sortir();
}

QWidget* TFicheCoutStructurePRV::ControlePrincipal() { return PanelFond; }

void TFicheCoutStructurePRV::Entrer() {
  Entre = true;
  Donnees.Entrer();
  QString titre;
  NomAffichage(titre);
  LabelTitre->setText(fcQ(Donnees.Titre(titre.toStdString())));
  PanelFond->show();
  Remplir();
}

void TFicheCoutStructurePRV::Sortir() {
  Donnees.Sortir();
  Entre = false;
}

void TFicheCoutStructurePRV::Actualiser(std::uint8_t) {
  if (!Entre) return;
  Donnees.Actualiser();
  Remplir();
}

void TFicheCoutStructurePRV::Remplir() {
  LabelNiveaux->setText(fcQ(Donnees.TexteNiveaux()));
  ComboFamilles->blockSignals(true);
  ComboFamilles->clear();
  for (const std::string& item : Donnees.ItemsFamilles()) ComboFamilles->addItem(fcQ(item));
  ComboFamilles->setCurrentIndex(Donnees.ItemFamille());
  ComboFamilles->setEnabled(ComboFamilles->count() >= 2);
  ComboFamilles->blockSignals(false);
  const bool listes = Donnees.AvecListes();
  Tableau->setVisible(listes);
  LabelMessage->setVisible(!listes);
  Disposer();
  Tableau->update();
}

void TFicheCoutStructurePRV::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

void TFicheCoutStructurePRV::Disposer() {
  PanelFond->setGeometry(0, 0, width(), height());
  LabelTitre->setGeometry(4, 2, std::max(0, width() - 8), 22);
  LabelNiveaux->setGeometry(4, 28, 150, 24);
  BtnNiveaux->setGeometry(158, 28, 28, 24);
  ComboFamilles->setGeometry(200, 28, 180, 24);
  const int haut = 58;
  const QSize t = Tableau->TailleNecessaire();
  Tableau->setGeometry(4, haut, std::min(t.width(), std::max(0, width() - 8)), std::min(t.height(), std::max(0, height() - haut)));
  const int largeur = std::max(0, width() - 20);
  LabelMessage->setGeometry((width() - largeur) / 2, haut, largeur, std::max(0, height() - haut));
}

void EnregistrerFicheCoutStructurePRV(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(fcClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("coût des structures sans base ouverte");
    return static_cast<QWidget*>(new TFicheCoutStructurePRV(b));
  });
}

void RetirerFicheCoutStructurePRV() { RetirerClasseFiche(fcClasse); }

}  // namespace brevanor
