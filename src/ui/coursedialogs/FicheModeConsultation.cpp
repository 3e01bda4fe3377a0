/*
 * Connects a model of rights and passwords to a Qt decorator placed over a selection list, and
 * gives that model its access to the current base. Button clicks, typing and focus moves in the
 * edits go to the model first, then Afficher copies the model's state back into the controls. The
 * list shows the same model through the handlers set by Brancher. Since Afficher can itself cause
 * focus events, the EnAffichage flag tells eventFilter to treat those apart.
 * OuvrirModesConsultation builds the base access, the decorator and the list window in that order,
 * wires them and runs the window modally.
 */
#include "ui/coursedialogs/FicheModeConsultation.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <memory>

#include "app/application/DroitsConsultation.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"
#include "model/settings/MotsDePasseConsultation.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {

namespace {

QString fmcTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Null when the kit has no context or no application; ContexteKit is tested first, so the display
// state is read only once a context exists.
TBVbsSkinData* fmcSkin() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

// Colour n (0 to 6) of the skin's colour set (the first predefined set without a skin).
QColor fmcCouleur(int n) {
  TBVbsSkinData* skin = fmcSkin();
  // An empty colour set in the skin is treated like a missing skin, so the caller gets a usable
  // colour in both cases.
  const TJeuxCouleurs jeu =
      skin != nullptr && !skin->SkinJeuxCouleurs().EstVide() ? skin->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
  // The order gives the indexes used in the painting their meaning: 1 is Legere and 4 is Moyen2. A
  // colour inserted in the middle would shift them, and n is not checked against the bounds.
  const TColor couleurs[] = {jeu.Light, jeu.Legere, jeu.Claire, jeu.Moyen1, jeu.Moyen2, jeu.Foncee, jeu.Sombre};
  return VersQColor(couleurs[n]);
}

constexpr int fmcMarge = 8, fmcHauteurBouton = 24, fmcLargeurBouton = 300, fmcLargeurLibelle = 82,
              fmcLargeurEdit = 120;

// The background is set by hand along with the enabled state, so that an inactive edit takes the
// button face colour. Disabling an edit that has the focus makes it lose it, which sends a
// FocusOut through eventFilter.
void fmcColorer(QLineEdit* e, bool actif) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, VersQColor(actif ? clWindow : clBtnFace));
  e->setPalette(p);
  e->setEnabled(actif);
}

// Setting a text moves the cursor to the end, so an unchanged text is left alone. Without the
// test, each key typed in the middle of a password would throw the cursor to its end when Afficher
// runs.
void fmcTexteEdit(QLineEdit* e, const std::string& texte) {
  const QString t = QString::fromStdString(texte);
  if (e->text() != t) e->setText(t);
}

// The window's model addresses the record by the offsets of its fields.
static_assert(sizeof(DroitsConsultation) == std::tuple_size_v<TDroitsModeConsultation>);
// A field added, moved or resized in the record stops the build here, instead of letting the model
// read another field's byte.
static_assert(offsetof(DroitsConsultation, AutoriserConseils) == OffsetConseils &&
              offsetof(DroitsConsultation, AutoriserServices) == OffsetServices &&
              offsetof(DroitsConsultation, AutoriserAbsences) == OffsetAbsences &&
              offsetof(DroitsConsultation, MotifAbsence) == OffsetMotifAbsence &&
              offsetof(DroitsConsultation, AbsencesParProf) == OffsetAbsencesParProf &&
              offsetof(DroitsConsultation, AutoriserRencontres) == OffsetRencontres &&
              offsetof(DroitsConsultation, SemainesAvant) == OffsetSemainesAvant &&
              offsetof(DroitsConsultation, SemainesApres) == OffsetSemainesApres &&
              offsetof(DroitsConsultation, AutoriserCourrierSMS) == OffsetCourrierSMS &&
              offsetof(DroitsConsultation, VolumesHoraires) == OffsetVolumesHoraires);

// A plain byte copy: the size check above guarantees that the array and the record have the same
// length.
TDroitsModeConsultation fmcOctets(const DroitsConsultation& d) {
  TDroitsModeConsultation o{};
  std::memcpy(o.data(), &d, o.size());
  return o;
}

}  // namespace

// --- The window's base ---------------------------------------------------------------------------

TDroitsModeConsultation TBaseModesConsultationZOK::Droits(int mode) {
  // Any mode other than 1 reads the second record, here and in the other accessors of this class
  // that choose by mode.
  const TDroitsConsultationBase& d = DroitsConsultationDe(Contexte, Contexte.NumeroBaseCourante());
  return fmcOctets(mode == 1 ? d.Mode1 : d.Mode2);
}

TDroitsModeConsultation TBaseModesConsultationZOK::DroitsParDefaut(int mode) {
  return fmcOctets(DroitsConsultationParDefaut(Contexte, mode));
}

// The bytes are rebuilt into a local record, which is then applied to the stored one through an
// order rather than copied over it. A null result counts as success, as does a result whose code
// says so.
bool TBaseModesConsultationZOK::EcrireDroits(int mode, const TDroitsModeConsultation& droits) {
  DroitsConsultation d;
  std::memcpy(&d, droits.data(), droits.size());
  TDroitsConsultationBase& stockes = DroitsConsultationDe(Contexte, Contexte.NumeroBaseCourante());
  const TPossede<TResultat> r(AppliquerDroitsConsultation(Contexte, mode == 1 ? stockes.Mode1 : stockes.Mode2, d));
  return r == nullptr || TResultatParCode::EstSucces(r.get());
}

// Without a base there is no stored password, and the setters and the transaction below likewise
// answer false.
bool TBaseModesConsultationZOK::MotDePasseStocke(int mode) {
  return Base != nullptr &&
         !(mode == 1 ? Base->Infos().MotDePasseConsultation1() : Base->Infos().MotDePasseConsultation2()).empty();
}

bool TBaseModesConsultationZOK::VerifierMotDePasse(int mode, std::string_view texte) {
  return VerifierMotDePasseConsultation(Base, mode, texte);
}

bool TBaseModesConsultationZOK::EcrireMotDePasse(int mode, std::string_view texte) {
  return Base != nullptr && ReglageReussi(SetMotDePasseConsultation(Contexte, Base->Infos(), mode, texte));
}

bool TBaseModesConsultationZOK::CopierMotDePasse(int source, int vers) {
  return Base != nullptr && ReglageReussi(CopierMotDePasseConsultation(Contexte, Base->Infos(), source, vers));
}

bool TBaseModesConsultationZOK::DansTransaction(const std::function<bool()>& travail) {
  return Base != nullptr && EssayerDansTransaction(Base, travail);
}

// --- The window ------------------------------------------------------------------------------------

TFicheModeConsultation::TFicheModeConsultation(IBaseModesConsultation& base, TFonctionnalitesModesConsultation f,
                                               bool monoPoste)
    : TBVDecoSelec(nullptr), Modele(base, f), MonoPoste(monoPoste) {
  resize(Largeur, Hauteur);
  Coche = ImageParNom("COCHEVERTE");
  Label1ModeProvisoire = new TBVLabel(this);
  Label1ModeProvisoire->setObjectName("Label1ModeProvisoire");
  Label1ModeProvisoire->setWordWrap(true);
  Label1ModeProvisoire->setGeometry(fmcMarge, 4, Largeur - 2 * fmcMarge, 32);
  // Builds the controls of one mode. The parameters are references to the member pointers, so each
  // member is set before the event filter is installed on its edit, and ModeDe can recognise the
  // edit from its first event.
  const auto mode = [this](int m, TBVbsSkinButton*& bouton, TBVLabel*& libelleMdp, TBVbsSkinPasswordEdit*& mdp,
                           TBVLabel*& libelleConf, TBVbsSkinPasswordEdit*& conf) {
    // Each mode takes a band of 54 pixels. Mode 1 has its button at 40 and its edits at 68 (40 +
    // 24 + 4); mode 2 has them at 94 and 122, which ends at 139, inside the height of 150.
    const int y = 40 + (m - 1) * 54;
    const std::string n = std::to_string(m);
    bouton = new TBVbsSkinButton(this);
    bouton->setObjectName(QString::fromStdString("ButtonMode" + n));
    bouton->setGeometry(fmcMarge, y, fmcLargeurBouton, fmcHauteurBouton);
    // The mode number is captured by value because the handler runs long after this local lambda
    // has returned.
    bouton->OnClick = [this, m](QWidget*) {
      Modele.CliquerBouton(m);
      Afficher();
    };
    int x = fmcMarge + 8;
    const int ye = y + fmcHauteurBouton + 4;
    // The loop writes through the pointers, password first and confirmation second. With the
    // constants above, the password label starts at 16 and its edit at 98, then the confirmation
    // label at 234 and its edit at 316, ending at 436.
    for (auto [libelle, edit, nom] : {std::tuple{&libelleMdp, &mdp, "Password"}, std::tuple{&libelleConf, &conf, "Confirm"}}) {
      *libelle = new TBVLabel(this);
      (*libelle)->setObjectName(QString::fromStdString(std::string("StaticText") + nom + n));
      (*libelle)->setGeometry(x, ye, fmcLargeurLibelle, 17);
      *edit = new TBVbsSkinPasswordEdit(this);
      (*edit)->setObjectName(QString::fromStdString(std::string("Edit") + nom + n));
      (*edit)->setGeometry(x + fmcLargeurLibelle, ye, fmcLargeurEdit, 17);
      (*edit)->setMaxLength(static_cast<int>(TModesConsultation::LongueurMotDePasse));
      (*edit)->installEventFilter(this);
      const bool confirmation = std::string_view(nom) == "Confirm";
      // textEdited is sent for the user's typing only, not for setText, so the texts written by
      // Afficher do not come back to the model as new input.
      QObject::connect(*edit, &QLineEdit::textEdited, this, [this, m, confirmation](const QString& t) {
        ProtegerGestionnaire([&] {
          if (confirmation)
            Modele.SaisirConfirmation(m, t.toStdString());
          else
            Modele.SaisirMotDePasse(m, t.toStdString());
          Afficher();
        });
      });
      x += fmcLargeurLibelle + fmcLargeurEdit + 16;
    }
  };
  mode(1, ButtonMode1, StaticTextPassword1, EditPassword1, StaticTextConfirm1, EditConfirm1);
  mode(2, ButtonMode2, StaticTextPassword2, EditPassword2, StaticTextConfirm2, EditConfirm2);
  // The model hands over a translation key, not a text: the translation and the message box stay
  // on this side.
  Modele.SurMessage = [](const std::string& cle) {
    (void)AfficherMessage(true, TraduireOuCle(cle), TraduireOuCle("FicModeConsultTitre"), 0, MDBOk);
  };
}

// The kind is written even when the answer is 0, in which case it is false.
int TFicheModeConsultation::ModeDe(QObject* o, bool& confirmation) const {
  confirmation = o == EditConfirm1 || o == EditConfirm2;
  if (o == EditPassword1 || o == EditConfirm1) return 1;
  if (o == EditPassword2 || o == EditConfirm2) return 2;
  return 0;
}

// Turns the keys and focus moves of the four edits into calls on the model. Events from other
// objects go straight to the base class.
bool TFicheModeConsultation::eventFilter(QObject* o, QEvent* e) {
  bool confirmation = false;
  const int m = ModeDe(o, confirmation);
  if (m == 0) return TBVDecoSelec::eventFilter(o, e);
  if (EnAffichage) {
    // A confirmation edit disabled while the controls are shown loses the focus: noted only.
    if (confirmation && e->type() == QEvent::FocusOut) Modele.QuitterConfirmation(m);
    return TBVDecoSelec::eventFilter(o, e);
  }
  // Set for Return and Enter alone, which are then kept from the edit and from the base filter. A
  // return inside the lambda below leaves only the lambda: it skips Afficher, and the event still
  // goes on to the base filter.
  bool mange = false;
  ProtegerGestionnaire([&] {
    switch (e->type()) {
      case QEvent::KeyPress: {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche != Qt::Key_Return && touche != Qt::Key_Enter) return;
        if (confirmation)
          Modele.ValiderConfirmation(m);
        else
          Modele.ValiderMotDePasse(m);
        mange = true;
        break;
      }
      case QEvent::FocusIn:
        if (confirmation)
          Modele.EntrerConfirmation(m);
        else
          Modele.EntrerMotDePasse(m);
        break;
      case QEvent::FocusOut:
        // Leaving a password edit means nothing to the model; only leaving a confirmation does.
        if (!confirmation) return;
        Modele.QuitterConfirmation(m);
        break;
      default: return;
    }
    Afficher();
  });
  return mange || TBVDecoSelec::eventFilter(o, e);
}

// Copies the model into the controls, then gives the focus the model has asked for. The flag is
// cleared by the destructor of Fin too, so an exception cannot leave the filter in its display
// state.
void TFicheModeConsultation::Afficher() {
  EnAffichage = true;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{EnAffichage};
  // Entry i pairs with Modele.Controles[i], so index 0 is mode 1 and index 1 is mode 2.
  const struct {
    TBVbsSkinButton* Bouton;
    TBVLabel *LibelleMdp, *LibelleConf;
    TBVbsSkinPasswordEdit *Mdp, *Conf;
  } controles[2] = {{ButtonMode1, StaticTextPassword1, StaticTextConfirm1, EditPassword1, EditConfirm1},
                    {ButtonMode2, StaticTextPassword2, StaticTextConfirm2, EditPassword2, EditConfirm2}};
  for (int i = 0; i < 2; ++i) {
    const TControlesModeConsultation& c = Modele.Controles[static_cast<std::size_t>(i)];
    const auto& w = controles[i];
    w.Bouton->SetCaption(fmcTexte(c.CleBouton) + QString::fromStdString(c.SuffixeBouton));
    w.Bouton->SetEnabled(c.BoutonActif);
    w.LibelleMdp->setEnabled(c.MotDePasseActif);
    fmcTexteEdit(w.Mdp, c.MotDePasse);
    fmcColorer(w.Mdp, c.MotDePasseActif);
    w.LibelleConf->setEnabled(c.LibelleConfirmationActif);
    fmcTexteEdit(w.Conf, c.Confirmation);
    fmcColorer(w.Conf, c.ConfirmationActive);
  }
  QLineEdit* focus = nullptr;
  switch (Modele.Focus) {
    case TFocusModeConsultation::Aucun: break;
    case TFocusModeConsultation::MotDePasse1: focus = EditPassword1; break;
    case TFocusModeConsultation::Confirmation1: focus = EditConfirm1; break;
    case TFocusModeConsultation::MotDePasse2: focus = EditPassword2; break;
    case TFocusModeConsultation::Confirmation2: focus = EditConfirm2; break;
  }
  // The request is used once. Giving the focus below can send a FocusIn that runs Afficher again,
  // and a request still standing would be carried out a second time.
  Modele.Focus = TFocusModeConsultation::Aucun;
  if (Selec != nullptr) Selec->ListeChoix->Invalidate();
  // Cleared before setFocus, because the FocusIn it causes is a real entry into the edit and must
  // reach the model through the normal path of eventFilter.
  fin.b = false;
  if (focus != nullptr && focus->isEnabled()) focus->setFocus();
}

// Only the label follows the width; buttons and edits keep the places given by the constructor.
void TFicheModeConsultation::resizeEvent(QResizeEvent* e) {
  TBVDecoSelec::resizeEvent(e);
  Label1ModeProvisoire->setGeometry(fmcMarge, 4, std::max(0, width() - 2 * fmcMarge), 32);
}

// Prepares the model first, since it decides whether the decorator is shown at all; a hidden one
// is reduced to height 0 so that it takes no room above the list.
void TFicheModeConsultation::Initialiser(TBVSelec* s) {
  Modele.Preparer(MonoPoste);
  if (!Modele.DecorateurVisible) {
    resize(width(), 0);
    hide();
    // The list moves up before the window takes its height from it.
    if (s != nullptr && s->OnResize) s->OnResize();
  }
  Label1ModeProvisoire->SetCaption(fmcTexte("FicModeConsultCeModeDonneAcces"));
  for (TBVLabel* l : {StaticTextPassword1, StaticTextPassword2}) l->SetCaption(fmcTexte("FicModeConsultMotDePasse"));
  for (TBVLabel* l : {StaticTextConfirm1, StaticTextConfirm2}) l->SetCaption(fmcTexte("FicModeConsultConfirmation"));
  if (s != nullptr) {
    // Both mode columns get the measured title plus 20 pixels, and the labels take the rest less
    // 60. For a title of 80 pixels: 100 for each mode and 520 - 200 - 60 = 260 for the labels.
    const int mode = s->MesurerTexte(fmcTexte("FicModeConsultMode2")).width() + 20;
    s->SetNombreLignesMax(0);
    s->SetColonnes({Largeur - 2 * mode - 60, mode, mode});
  }
}

bool TFicheModeConsultation::Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) {
  nombre = Modele.Remplir() + 1;  // the titles' row first
  selection.clear();
  Afficher();
  return false;
}

bool TFicheModeConsultation::Valider(TBVSelec*, const std::vector<int>&) { return Modele.Valider(); }

void TFicheModeConsultation::SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) {
  // An empty selection is left alone, so clearing it cannot go round in circles if SetSelection
  // reports the change here.
  if (s != nullptr && !selection.empty()) s->SetSelection({});
}

// Returns 2 when the model has changed and 0 when the click had no effect, including an entry that
// was abandoned or that the model refused.
int TFicheModeConsultation::CliquerCellule(TBVSelec* s, int item, const TRect&, int colonne) {
  const int mode = colonne;  // column 0 is the rights' labels
  --item;                    // item 0 is the titles' row
  // This test comes before Lignes and Modes are indexed and is the only guard: a click on the
  // titles arrives as item -1, and one on the labels as mode 0.
  if (s == nullptr || !Modele.PeutChanger(item, mode)) return 0;
  if (!Modele.Lignes[static_cast<std::size_t>(item)].Nombre) return Modele.CliquerCellule(item, mode) ? 2 : 0;
  // A right with a number opens a text entry on the cell, starting from the present value. For a
  // click on item 3 the model's row is 2, and item + 1 gives back grid row 3.
  QString texte = QString::number(Modele.Lignes[static_cast<std::size_t>(item)].Modes[mode - 1].Nombre);
  TypeToucheDeValidation finale = tvAucune;
  // The list's grid row of the item: after the title row.
  if (!EditerCelluleTexte(s->ListeChoix->ListeInterne(), 0, colonne, item + 1, TModesConsultation::LongueurSemaines,
                          true, false, ToucheRetourOuTabulation, finale, texte))
    return 0;
  return Modele.SaisirNombre(item, mode, texte.toStdString()) ? 2 : 0;
}

// Only the titles have a text here; for the other items the result is empty and the font is left
// as it came.
QString TFicheModeConsultation::TexteCellule(int colonne, int item, QFont& police) const {
  if (item != 0 || colonne < 0 || colonne > 2) return {};
  police.setBold(true);
  static constexpr const char* titres[] = {"FicModeConsultAutorisations", "FicModeConsultMode1", "FicModeConsultMode2"};
  return fmcTexte(titres[colonne]);
}

// Returns false, with nothing painted, for a column or row outside the model. The painting reads
// the model directly, so an Invalidate of the list is enough to show a change.
bool TFicheModeConsultation::DessinerCellule(int colonne, int item, const TRect& r, QPainter& p) const {
  if (colonne < 0 || colonne > 2) return false;
  const QRect zone = VersQRect(r);
  if (item == 0) {
    // The titles, bold, on the colour of the list's fixed cells.
    p.fillRect(zone, QColor(254, 255, 229));
    QFont police = p.font();
    const QString titre = TexteCellule(colonne, 0, police);
    p.setFont(police);
    DessinerTexteCelluleSansFond(p, r, 2, 2, titre, DT_SINGLELINE | DT_NOPREFIX | DT_CENTER);
    return true;
  }
  const int ligne = item - 1;
  if (ligne < 0 || ligne >= static_cast<int>(Modele.Lignes.size())) return false;
  const TLigneModeConsultation& l = Modele.Lignes[static_cast<std::size_t>(ligne)];
  const bool general = l.Rangee == TRangeeModeConsultation::Generales;
  QFont police = p.font();
  if (colonne == 0) {
    const bool sansParent = l.Parent < 0;
    p.fillRect(zone, fmcCouleur(sansParent ? 4 : 1));
    police.setBold(sansParent);
    p.setFont(police);
    // Rows with a parent are indented by 6 spaces instead of 2 and are not bold, which shows them
    // under the row they depend on.
    const QString decalage = QString(sansParent ? 2 : 6, QLatin1Char(' '));
    DessinerTexteCelluleSansFond(p, r, 2, 2, decalage + fmcTexte(l.Cle), DT_SINGLELINE | DT_NOPREFIX);
    return true;
  }
  // The background tells what can be clicked: the window colour for a cell that can change, colour
  // 1 for one that cannot, colour 4 across the general rows.
  p.fillRect(zone, general ? fmcCouleur(4) : Modele.PeutChanger(ligne, colonne) ? VersQColor(clWindow) : fmcCouleur(1));
  if (l.Nombre) {
    DessinerTexteCelluleSansFond(p, r, 2, 2, QString::number(l.Modes[static_cast<std::size_t>(colonne - 1)].Nombre),
                                 DT_SINGLELINE | DT_NOPREFIX | DT_CENTER);
  } else if (Modele.MarqueVisible(ligne, colonne) && !Coche.isNull()) {
    // Centres the mark: in a cell from 100 to 140, an image 16 wide is drawn at (240 - 16) / 2 =
    // 112, with 12 pixels on either side.
    p.drawImage((r.Left + r.Right - Coche.width()) / 2, (r.Top + r.Bottom - Coche.height()) / 2, Coche);
  }
  return true;
}

// Both handlers capture this decorator, so it must outlive the window that receives them.
void TFicheModeConsultation::Brancher(TBVSelecAvecHandlers& s) {
  s.SurTexte = [this](TBVSelec*, int colonne, int item, int&, QFont& police) {
    return TexteCellule(colonne, item, police);
  };
  s.SurDessin = [this](TBVSelec*, int colonne, int item, const TRect& r, QPainter& p, bool) {
    return DessinerCellule(colonne, item, r, p);
  };
}

// The declaration order matters: locals are destroyed in reverse, so the window goes first, then
// the decorator its handlers point to, then the base access the model refers to.
int OuvrirModesConsultation(TContexteApplication& contexte, TNetBaseZoK* base,
                            const TFonctionnalitesModesConsultation& fonctionnalites, bool monoPoste) {
  TBaseModesConsultationZOK acces(contexte, base);
  TFicheModeConsultation cadre(acces, fonctionnalites, monoPoste);
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  std::unique_ptr<TBVSelecAvecHandlers> s(
      CreerSelec<TBVSelecAvecHandlers>(nullptr, fmcTexte("FicModeConsultTitre"), fmcSkin(), TRect{}));
  cadre.Brancher(*s);
  s->SetSelection({});
  return cadre.Executer(s.get(), OSModal | OSClicsSurCoches | OSResterOuvert | OSSansApercuTouches | OSSansRecherche,
                        false);
}

}  // namespace brevanor
