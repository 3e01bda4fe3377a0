/*
 * Builds and runs the modal window in which the parts of a student's new class are ticked. Creer
 * registers the construction step, and FormCreate lays out the controls from the model. A left
 * click on a row goes to the model's Basculer and the list is then repainted; the painters read
 * the model's rows again at each paint, so no tick is stored in the window. The window holds the
 * model by reference, so the model must outlive it. ChangerClasseEleveAvecFiche gives the whole
 * window to the model's operation as a callback that answers whether OK closed it.
 */
#include "ui/coursedialogs/FicheChangementClasse.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int ccLargeur = 343, ccHauteur = 310, ccHauteurChangement = 273, ccHauteurEleve = 68;
constexpr int ccLargeurBouton = 75, ccHauteurBouton = 25;
constexpr int ccLargeurListe = 200, ccHauteurListe = 158, ccHauteurTitre = 32;
constexpr TColor ccGrisPartition = 14869218;

QString ccTexte(const std::string& t) { return QString::fromStdString(t); }
QString ccCle(const char* cle) { return ccTexte(TraduireOuCle(cle)); }

}  // namespace

TFicheAffChangementClasse::TFicheAffChangementClasse(TNetBase* base, TChangementClasse& modele, QWidget* owner)
    : TBVSkinFormArrondie(owner), Base(base), Modele(modele) {}

TFicheAffChangementClasse* TFicheAffChangementClasse::Creer(TNetBase* base, TChangementClasse& modele) {
  // The registered name is the one NomClasse returns. The cast lets FormCreate run on a window of
  // this class alone and passes over another kind of window.
  EnregistrerConstructeurFenetreArrondie("TFicheAffChangementClasse", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheAffChangementClasse*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheAffChangementClasse>(base, modele);
}

void TFicheAffChangementClasse::FormCreate() {
  setObjectName("FicheAffChangementClasse");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(ccCle(Modele.CleTitre().c_str()));
  SetClientWidth(ccLargeur);
  SetClientHeight(ccHauteur);
  QFont gras = font();
  gras.setFamily("Arial");
  gras.setBold(true);
  setFont(gras);
  // Direct children of the form are shifted by these margins to stay inside the frame. Children of
  // a panel are placed from 0, because their coordinates are relative to that panel.
  const QMargins m = contentsMargins();

  const auto panneau = [](QWidget* parent, const char* nom) {
    auto* p = new TBVSkinPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(bvNone);
    return p;
  };
  const auto libelle = [](QWidget* parent, const char* nom, const char* cle) {
    auto* l = new TBVLabel(parent);
    l->setObjectName(nom);
    l->SetCaption(ccCle(cle));
    return l;
  };
  // A panel showing a name, left-justified.
  const auto nom = [&panneau](QWidget* parent, const char* objet, const std::string& texte) {
    TBVSkinPanel* p = panneau(parent, objet);
    p->SetBevelOuter(bvLowered);
    // The leading space keeps the name off the lowered border.
    p->Caption = ccTexte(" " + texte);
    p->SetAlignment(taLeftJustify);
    return p;
  };
  PanelChangementClasse = panneau(this, "PanelChangementClasse");
  PanelChangementClasse->setGeometry(m.left(), m.top(), ccLargeur, ccHauteurChangement);
  PanelEleve = panneau(PanelChangementClasse, "PanelEleve");
  PanelEleve->setGeometry(0, 0, ccLargeur, ccHauteurEleve);
  LabelEleve = libelle(PanelEleve, "LabelEleve", "FicAffChangementClasseEleve");
  LabelEleve->setGeometry(8, 8, 60, 20);
  TypeEleve e;
  // A student who cannot be read gives an empty name panel; the window still opens.
  const bool lu = TEleve::LireArticle(Base, Modele.Eleve(), e);
  PanelNomEleve = nom(PanelEleve, "PanelNomEleve",
                      lu ? NomAfficheEleve(LireTexteCourt(&e.Nom), LireTexteCourt(&e.Prenom)) : std::string());
  PanelNomEleve->setGeometry(70, 6, 266, 23);
  LabelAncienneClasse = libelle(PanelEleve, "LabelAncienneClasse", "FicAffChangementClasseAncienneClasse");
  LabelAncienneClasse->setGeometry(8, 34, 50, 30);
  LabelAncienneClasse->setAlignment(Qt::AlignCenter);
  LabelAncienneClasse->setWordWrap(true);
  PanelAncienneClasse = nom(PanelEleve, "PanelAncienneClasse", TAccesClasses::GetNom(Base, Modele.AncienneClasse()));
  PanelAncienneClasse->setGeometry(60, 39, 100, 20);
  LabelNouvelleClasse = libelle(PanelEleve, "LabelNouvelleClasse", "FicAffChangementClasseNvleClasse");
  LabelNouvelleClasse->setGeometry(176, 34, 50, 30);
  LabelNouvelleClasse->setAlignment(Qt::AlignCenter);
  LabelNouvelleClasse->setWordWrap(true);
  PanelNouvelleClasse = nom(PanelEleve, "PanelNouvelleClasse", TAccesClasses::GetNom(Base, Modele.NouvelleClasse()));
  PanelNouvelleClasse->setGeometry(228, 39, 100, 20);

  PanelPartiesAffectees = panneau(PanelChangementClasse, "PanelPartiesAffectees");
  // The parts panel takes what the student panel leaves: 273 - 68 = 205 pixels.
  PanelPartiesAffectees->setGeometry(0, ccHauteurEleve, ccLargeur, ccHauteurChangement - ccHauteurEleve);
  LabelPartiesAffectees = libelle(PanelPartiesAffectees, "LabelPartiesAffectees", "FicAffChangementClasseGroupesAffectes");
  LabelPartiesAffectees->setGeometry(8, 4, ccLargeur - 16, 18);
  ListePartiesAffectees = new TBVSkinListe(PanelPartiesAffectees);
  ListePartiesAffectees->setObjectName("ListePartiesAffectees");
  ListePartiesAffectees->SetScrollBars(ssVertical);
  ListePartiesAffectees->SetFixedCols(0);
  ListePartiesAffectees->SetFixedRows(1);
  ListePartiesAffectees->SetZoKOptions(AvecModification);
  ListePartiesAffectees->ListeInterne()->Editable = false;
  ListePartiesAffectees->ListeInterne()->SetDefaultRowHeight(HauteurLigne);
  const TPeintreCellule ligne = [this](TZoKCustomList* l, int, int r, TListZoKDrawState etat, TRect& rect) {
    PeindreLigne(l, r, etat, rect);
  };
  const TPeintreCellule titre = [this](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& rect) {
    PeindreTitre(l, rect);
  };
  ListePartiesAffectees->AjouterColonne("1", ccLargeurListe, {}, {}, ligne, {}, titre);
  ListePartiesAffectees->SetHauteurLigne(0, ccHauteurTitre);
  // One title row plus one row for each model line, so 5 lines give 6 rows. The count is set here
  // only: the number of lines must not change while the window is open.
  ListePartiesAffectees->SetRowCount(1 + static_cast<int>(Modele.Lignes().size()));
  // The list is as wide as its column, two borders and the scroll bar, and is centred by halving
  // what remains of the client width. Its height allows for a title row taller than an ordinary
  // one: 158 + 32 - 19 = 171 pixels.
  ListePartiesAffectees->setGeometry((ccLargeur - ccLargeurListe - 2 * TBVSkinListe::EpaisseurBordureListe() -
                                      TBVSkinListe::LargeurAscenseurListe()) / 2,
                                     26,
                                     ccLargeurListe + 2 * TBVSkinListe::EpaisseurBordureListe() +
                                         TBVSkinListe::LargeurAscenseurListe(),
                                     ccHauteurListe + ccHauteurTitre - HauteurLigne);
  // The list keeps no selection: a click ticks.
  ListePartiesAffectees->SurRequeteSelection = [](QWidget*, TListCoord) { return false; };
  ListePartiesAffectees->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton == Qt::LeftButton) ProtegerGestionnaire([&] { ListePartiesAffecteesMouseUp(x, y); });
  };
  CocheVerte = ImageParNom("CocheVerte");

  const auto bouton = [this, &m](const char* objet, const char* cle, int resultat, int x) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(objet);
    b->UseSkinSize = false;
    b->SetCaption(ccCle(cle));
    b->setGeometry(x, m.top() + ccHauteur - ccHauteurBouton - 8, ccLargeurBouton, ccHauteurBouton);
    // The result is stored before the window hides: 1 for OK, 2 for cancel.
    // ChangerClasseEleveAvecFiche takes 1 alone as agreement.
    b->OnClick = [this, resultat](QWidget*) {
      ModalResult = resultat;
      hide();
    };
    return b;
  };
  BtnAnnulerFermer = bouton("BtnAnnulerFermer", "WinConstAnnuler", 2, m.left() + ccLargeur - ccLargeurBouton - 8);
  BtnAnnulerFermer->Cancel = true;
  BtnCreerValider = bouton("BtnCreerValider", "WinConstOK", 1, m.left() + ccLargeur - 2 * ccLargeurBouton - 16);
  BtnCreerValider->SetDefault(true);
  // With a read-only model the OK button cannot be pressed, which leaves no button that gives
  // result 1.
  BtnCreerValider->setEnabled(!Modele.LectureSeule);
}

// The form's font is bold since FormCreate, so bold is cleared first and set again only for a part
// that is not excluded. The index is not checked here: PeindreLigne tests it before the call.
QFont TFicheAffChangementClasse::PoliceLigne(std::size_t i) const {
  QFont f = font();
  f.setBold(false);
  if (Modele.Lignes()[i].Exclue) f.setItalic(true);
  else f.setBold(true);
  return f;
}

void TFicheAffChangementClasse::ListePartiesAffecteesMouseUp(int x, int y) {
  const TListCoord c = ListePartiesAffectees->ListeInterne()->PositionCellule(x, y);
  // Grid rows count the title row, model rows do not: grid row 3 is model row 2. The negative test
  // must come before the conversion to size_t, which would turn -1 into a huge index.
  const int n = c.Y - ListePartiesAffectees->FixedRows();
  if (n < 0 || !Modele.Basculer(static_cast<std::size_t>(n))) return;
  ListePartiesAffectees->ViderSelection();
  // The whole list is repainted and not just the clicked row, because ticking one part can change
  // the font of the parts it excludes.
  ListePartiesAffectees->Invalidate();
}

void TFicheAffChangementClasse::PeindreTitre(TZoKCustomList* liste, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  QFont gras = font();
  gras.setBold(true);
  p->setFont(gras);
  p->setPen(Qt::black);
  p->drawText(VersQRect(rect), Qt::AlignCenter | Qt::TextWordWrap, ccCle("FicAffChangementClassePartieDeLaClasse"));
}

void TFicheAffChangementClasse::PeindreLigne(TZoKCustomList* liste, int ligne, TListZoKDrawState etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  // The canvas and the row are checked before the model is read, as the index below goes straight
  // into Lignes().
  const int n = ligne - ListePartiesAffectees->FixedRows();
  if (p == nullptr || n < 0 || n >= static_cast<int>(Modele.Lignes().size())) return;
  const TLigneChangementClasse& l = Modele.Lignes()[static_cast<std::size_t>(n)];
  const QRect r = VersQRect(rect);
  p->setPen(Qt::black);
  // A partition row is a heading: plain text on grey, with no tick and no room kept for one. The
  // grey is left out on a selected row so that it does not cover the selection's background.
  if (l.EstPartition()) {
    if ((etat & gdSelected) == 0) p->fillRect(r, VersQColor(ccGrisPartition));
    QFont f = font();
    f.setBold(false);
    p->setFont(f);
    DessinerTexteCelluleSansFond(*p, rect, 3, 0, ccTexte(TPartition::GetNomFormate(Base, l.Partition, 0)),
                                 DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  p->fillRect(r, Qt::white);
  // The tick is centred on the row's height: a 13-pixel image in a 19-pixel cell starts 3 pixels
  // down. Without the image the row is drawn with its name alone.
  if (l.Coche && !CocheVerte.isNull())
    p->drawImage(QPoint(r.left() + 2, r.top() + (r.height() - CocheVerte.height()) / 2), CocheVerte);
  p->setFont(PoliceLigne(static_cast<std::size_t>(n)));
  TRect texte = rect;
  // The name starts one cell height further right whether the part is ticked or not, so names stay
  // aligned and do not move on a click.
  texte.Left += r.height();
  DessinerTexteCelluleSansFond(*p, texte, 2, 0, ccTexte(TAccesPartiesDeClasse::GetNomFormate(Base, l.Partie, 0)),
                               DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

bool ChangerClasseEleveAvecFiche(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, bool avecFiche) {
  // The window lives for one call of this callback and is freed on return, while the model it
  // refers to belongs to the caller.
  const auto fiche = [base](TChangementClasse& changement) {
    std::unique_ptr<TFicheAffChangementClasse> f(TFicheAffChangementClasse::Creer(base, changement));
    // Without a primary screen the window keeps its default position; otherwise half its size is
    // taken off the centre of the available area to get its top left corner.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
      f->move(ecran->availableGeometry().center() - QPoint(f->width() / 2, f->height() / 2));
    return f->Executer() == 1;
  };
  const auto informer = [](const std::string& texte) { (void)AfficherMessage(true, texte, {}, 5, MDBOk); };
  // The window and the message box are passed as functions, so the model's operation decides
  // whether and when either is shown. The last argument carries the consultation state of the
  // base.
  return ChangerClasseEleve(base, eleve, classe, avecFiche, fiche, informer, DialogueEnConsultation(base));
}

}  // namespace brevanor
