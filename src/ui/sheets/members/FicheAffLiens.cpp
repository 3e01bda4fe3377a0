#include "ui/sheets/members/FicheAffLiens.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "kernel/Traduire.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

constexpr const char* falClasse = "TFicheAffLiens";
constexpr TChaineDeRessource RS_LiensTitre{"FicheAffLiens_RS_Titre", "Liens interdisant des cours simultanés"};
constexpr int falTitre = 20, falEcart = 6, falMarge = 3, falHaut = 2;
// The room the part's label keeps for its partition marker.
// The partition marker: 5 by 7 pixels, 10 pixels into the cell; the name starts past it.
constexpr int falMarqueurX = 10, falMarqueurLargeur = 5, falApresMarqueur = falMarqueurX + falMarqueurLargeur + 3;
constexpr TColor falFuchsia{0xFF00FF}, falVert{0x00FF00};

QString falTexte(const std::string& t) { return QString::fromStdString(t); }

TZoKPanel* falPanneau(QWidget* parent, const char* nom) {
  auto* p = new TZoKPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  return p;
}

QPointer<TFormAffichageZOK>& falInstance() {
  static QPointer<TFormAffichageZOK> instance;
  return instance;
}

}  // namespace

TFicheAffLiens::TFicheAffLiens(IContexteAffLiens& contexte, QWidget* parent)
    : TFormAffichageZOK(parent), Contexte(contexte), Liens(contexte.Base()) {
  FormCreate();
}

TFicheAffLiens::~TFicheAffLiens() = default;

void TFicheAffLiens::FormCreate() {
  setObjectName("FicheAffLiens");
  resize(300, 400);
  ImageLien = ImageParNom("LienEntrePartie");
  ImageLienSelection = ImageParNom("LienEntrePartieSelction");
  PanelLiens = falPanneau(this, "PanelLiens");
  PanelLiens->OnPreResize = [this] { PanelLiensPreResize(); };
  PanelMessageLiens = falPanneau(PanelLiens, "PanelMessageLiens");
  PanelMessageLiens->Caption = falTexte(TraduireOuCle("FicAffLiensSelectionnezUnePartie"));
  PanelFenetreLiens = falPanneau(PanelLiens, "PanelFenetreLiens");
  PanelFenetreLiens->OnPreResize = [this] { PanelFenetreLiensPreResize(); };
  PanelTitreLiens = new TBVSkinPanelTitre(PanelFenetreLiens);
  PanelTitreLiens->setObjectName("PanelTitreLiens");
  PanelTitreLiens->SetCaption(falTexte(TexteRessource(RS_LiensTitre)));
  PanelListeLiens = falPanneau(PanelFenetreLiens, "PanelListeLiens");
  PanelListeLiens->OnPreResize = [this] { ListeLiens->setGeometry(0, 0, PanelListeLiens->width(), PanelListeLiens->height()); };
  ListeLiens = new TBVSkinListe(PanelListeLiens);
  ListeLiens->setObjectName("ListeLiens");
  ListeLiens->SetZoKOptions(static_cast<TZoKOptions>(AvecMultiSelec | AvecModification));
  ListeLiens->SetFixedRows(1);
  ListeLiens->SetNombreTris(0);
  const auto accepter = [this](QWidget*, TListCoord) { return !Contexte.ModeConsultation(); };
  ListeLiens->SurRequeteCreation = accepter;
  ListeLiens->SurRequeteModification = accepter;
  ListeLiens->SurRequeteSuppression = accepter;
  // The row's part made current; every table's position kept around the list's walks.
  ListeLiens->SurAvancer = [this](QWidget*, TListCoord c) {
    const std::uint32_t partie = Liens.PartieDeLigne(RangDeLigne(c.Y));
    if (TNetGenre* t = TAccesPartiesDeClasse::Table(Contexte.Base()); t != nullptr && partie != 0) (void)t->AllerA(partie);
    return true;
  };
  ListeLiens->SurSauverPointeurs = [this](QWidget*) { EmpilerPositionsBase(Contexte.Base()); };
  ListeLiens->SurRestaurerPointeurs = [this](QWidget*) { DepilerPositionsBase(Contexte.Base()); };
  const auto cellule = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState e, TRect& rect) {
    PeindreCellule(l, c, r, e, rect);
  };
  const auto titre = [this](TZoKCustomList* l, int c, int, TListZoKDrawState, TRect& rect) { PeindreTitre(l, c, rect); };
  const TRappelEdition clic = [this](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
    continuer = false;
    ListeLiensSurRequeteEdition(r);
  };
  ListeLiens->AjouterColonne("1", 122, TraduireOuCle("FicAffLiensHintPartieA"), {}, cellule, {}, titre);
  ListeLiens->AjouterColonne("2", 42, TraduireOuCle("FicAffLiensHintLien"), clic, cellule, {}, titre);
  ListeLiens->AjouterColonne("3", 122, TraduireOuCle("FicAffLiensHintPartieB"), {}, cellule, {}, titre);
  ListeLiens->SetColonneModifiable("2", true);
  PanelFenetreLiens->hide();
  TFormAffichageZOK::Enregistrer(falInstance(), this);
}

int TFicheAffLiens::RangDeLigne(int ligne) const {
  const int n = ligne - ListeLiens->FixedRows() + 1;
  return n < 1 ? 0 : n;
}

void TFicheAffLiens::Entrer() {
  QString titre;
  Titre({}, 0, {}, titre);
  PanelTitreLiens->SetCaption(titre + ' ' + falTexte(TraduireOuCle("FicAffLiensPanelTitreLiens")));
  if (!Contexte.AfficherParties()) {
    Contexte.DefinirAfficherParties(true);
    Contexte.ActualiserAffichages();
    Contexte.MettreAJourBoutonComposantes();
  }
  Actualiser(0);
}

void TFicheAffLiens::Sortir() { (void)Liens.Actualiser(0, 0, 0); }

void TFicheAffLiens::Actualiser(std::uint8_t) {
  ListeLiens->ViderSelection();
  const std::uint8_t genreAffichage = Contexte.GenreAffichage();
  const std::uint32_t nombre = Contexte.NombreElementsSelectionnes(genreAffichage);
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  if (nombre != 1 || !Contexte.RessourceElementAffichage(genreAffichage, 0, genre, numero)) genre = 0;
  if (!Liens.Actualiser(nombre, genre, numero)) {
    PanelFenetreLiens->hide();
    PanelMessageLiens->show();
    return;
  }
  PanelFenetreLiens->show();
  PanelMessageLiens->hide();
  if (ListeLiens->RowCount() - ListeLiens->FixedRows() != Liens.NombreLignes())
    ListeLiens->InitialiserLignes(Liens.NombreLignes(), 2, 0);
  ListeLiens->Invalidate();
  PanelLiensPreResize();
}

void TFicheAffLiens::ListeLiensSurRequeteEdition(int ligne) {
  if (Contexte.ModeConsultation()) return;
  std::string message;
  (void)Liens.Cliquer(Liens.PartieDeLigne(RangDeLigne(ligne)), message);
  if (!message.empty()) Contexte.Informer(message);
  ListeLiens->InitialiserLignes(Liens.NombreLignes(), 2, 0);
  ListeLiens->Invalidate();
}

void TFicheAffLiens::PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  const std::string nom = ListeLiens->GetNomColonneAffichee(colonne + 1);
  const char* cle = nom == "1" ? "FicAffLiensPartieA" : nom == "2" ? "FicAffLiensLien" : "FicAffLiensPartieB";
  p->save();
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  p->setPen(VersQColor(liste->CouleurTexteFixe()));
  DessinerTexteCelluleSansFond(*p, rect, falMarge, falHaut, falTexte(TraduireOuCle(cle)), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  p->restore();
}

void TFicheAffLiens::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, std::uint8_t etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  const std::uint32_t b = Liens.PartieDeLigne(RangDeLigne(ligne));
  if (p == nullptr || b == 0) return;
  const std::string nom = ListeLiens->GetNomColonneAffichee(colonne + 1);
  const bool selectionne = (etat & gdSelected) != 0;
  p->save();
  if (nom == "2") {
    if (!Contexte.ModeConsultation() && !selectionne && !Liens.CelluleModifiable(b))
      p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
    if (Liens.SontLiees(b)) {
      const QImage& image = selectionne ? ImageLienSelection : ImageLien;
      p->drawImage((rect.Left + rect.Right - image.width()) / 2, (rect.Top + rect.Bottom - image.height()) / 2, image);
      if (const std::uint32_t eleves = Liens.ElevesCommuns(b); eleves > 0) {
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        p->setPen(VersQColor(TColor{0}));
        const int largeur = eleves > 9 ? 20 : 10, milieu = (rect.Left + rect.Right) / 2;
        const TRect boite{milieu - largeur / 2, rect.Top, milieu - largeur / 2 + largeur, rect.Bottom};
        DessinerTexteCelluleSansFond(*p, boite, 0, falHaut, QString::number(eleves), DT_CENTER | DT_SINGLELINE);
      }
    }
    p->restore();
    return;
  }
  const std::uint32_t partie = nom == "1" ? Liens.PartieSelectionnee() : b;
  if (partie == 0) {
    p->restore();
    return;
  }
  const QFontMetrics m(p->font());
  const QString libelle = m.elidedText(falTexte(TAccesPartiesDeClasse::GetNomFormate(Contexte.Base(), partie, 0)),
                                       Qt::ElideRight, std::max(0, rect.Right - rect.Left - falApresMarqueur));
  p->setPen(VersQColor(selectionne ? TColor{0xFFFFFF} : TColor{0}));
  DessinerTexteCelluleSansFond(*p, rect, falApresMarqueur, falHaut, libelle, DT_SINGLELINE | DT_NOPREFIX);
  p->fillRect(rect.Left + falMarqueurX, rect.Top + 5, falMarqueurLargeur, 7,
              VersQColor(Liens.PartitionCyan(partie) ? falFuchsia : falVert));
  p->restore();
}

void TFicheAffLiens::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  const QFont police = PoliceKit(QStringLiteral("Arial"), std::max(1, disposition.TaillePolice));
  ListeLiens->setFont(police);
  ListeLiens->ListeInterne()->setFont(police);
  ListeLiens->ListeInterne()->SetDefaultRowHeight(disposition.HauteurLigne);
  taille.setWidth(ListeLiens->LargeurNecessaire());
}

void TFicheAffLiens::PanelLiensPreResize() {
  const int l = PanelLiens->width(), h = PanelLiens->height();
  PanelMessageLiens->setGeometry(0, 0, l, h);
  PanelFenetreLiens->setGeometry(0, 0, std::min(ListeLiens->LargeurNecessaire(), l), h);
}

void TFicheAffLiens::PanelFenetreLiensPreResize() {
  const int l = PanelFenetreLiens->width(), h = PanelFenetreLiens->height();
  PanelTitreLiens->setGeometry(0, 0, l, falTitre);
  const int haut = falTitre + falEcart;
  PanelListeLiens->setGeometry(0, haut, l, std::max(0, h - haut));
}

void TFicheAffLiens::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  if (PanelLiens->parentWidget() == this) PanelLiens->setGeometry(0, 0, width(), height());
}

void EnregistrerFicheAffLiens(IContexteAffLiens& contexte) {
  EnregistrerClasseFiche(falClasse, [&contexte] { return static_cast<QWidget*>(new TFicheAffLiens(contexte)); });
}

void RetirerFicheAffLiens() { RetirerClasseFiche(falClasse); }

}  // namespace brevanor
