/*
 * Builds and drives a modal dialog that enters the name, number and kind of a school through a
 * model held in Saisie. User actions change the model, then Montrer redraws the fields, the list
 * of kinds and the state of the validation button from it. The order matters: Creer builds the
 * window and then attaches the model, and Preparer tells the model which school is concerned
 * before anything is displayed. SaisirEtablissement runs the whole sequence and copies the values
 * out only on validation.
 */
#include "ui/parameters/FicheSecondEtablissement.h"

#include <QGuiApplication>
#include <QScreen>

#include "kernel/Traduire.h"
#include "model/reference/Etablissements.h"
#include "ui/kit/Activation.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/parameters/FicheIdentiteEtablissement.h"

namespace brevanor {

namespace {

QString fseCle(const std::string& cle) { return QString::fromStdString(TraduireOuCle(cle)); }

constexpr int fseMarge = 8, fseLibelle = 80, fseLigne = 24, fseBouton = 90, fseHauteurBouton = 25;

}  // namespace

TFicheSaisieEtablissement::TFicheSaisieEtablissement(QWidget* owner) : TBVSkinFormArrondie(owner) {}

// The model is attached after the window is created, so FormCreate must not use Saisie directly.
// Its handlers may, because they run later on the user's actions.
TFicheSaisieEtablissement* TFicheSaisieEtablissement::Creer(TContexteApplication& contexte) {
  EnregistrerConstructeurFenetreArrondie("TFicheSaisieEtablissement", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheSaisieEtablissement*>(fenetre)) f->FormCreate();
  });
  TFicheSaisieEtablissement* f = CreerFenetreArrondie<TFicheSaisieEtablissement>();
  f->Saisie = std::make_unique<TSaisieSecondEtablissement>(contexte);
  return f;
}

void TFicheSaisieEtablissement::FormCreate() {
  setObjectName("FicheSaisieEtablissement");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption("Deuxième établissement");
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  auto* client = new TZoKPanel(this);
  client->setObjectName("PanelFond");
  client->SetBevelOuter(bvNone);
  client->setGeometry(contentsRect().left(), contentsRect().top(), LargeurClient, HauteurClient);
  const auto libelle = [client](const char* nom, const QString& texte, const QRect& zone) {
    auto* l = new TBVLabel(client);
    l->setObjectName(nom);
    l->SetCaption(texte);
    l->setGeometry(zone);
    return l;
  };
  // This title and the caption set above are provisional: Preparer replaces both with the texts
  // whose keys the model gives.
  LabelTitre = libelle("LabelTitre",
                       "Veuillez saisir les informations nécessaires à l'importation du deuxième établissement.",
                       QRect(fseMarge, fseMarge, LargeurClient - 2 * fseMarge, 30));
  LabelTitre->setWordWrap(true);
  // The fields start at 8 + 80 = 88 and are 360 - 88 - 8 = 264 wide. The rows begin at y = 44 and
  // follow every 24, at 68 and 92; labels sit 2 lower than their fields.
  const int xChamp = fseMarge + fseLibelle, largeur = LargeurClient - xChamp - fseMarge;
  int y = fseMarge + 36;
  LabelIdent1 = libelle("LabelIdent1", fseCle("FicParametreEtablissementIdentiteNom"), QRect(fseMarge, y + 2, fseLibelle, 17));
  EditNomEtab = new TChampPanneauIdentite(client);
  EditNomEtab->setObjectName("EditNomEtab");
  EditNomEtab->setGeometry(xChamp, y, largeur, 17);
  EditNomEtab->SurRelache = [this] { EditerChamp(1); };
  y += fseLigne;
  LabelIdent2 = libelle("LabelIdent2", fseCle("FicParametreEtablissementIdentiteNumero"), QRect(fseMarge, y + 2, fseLibelle, 17));
  EditNumero = new TChampPanneauIdentite(client);
  EditNumero->setObjectName("EditNumero");
  EditNumero->setGeometry(xChamp, y, 80, 17);
  EditNumero->SurRelache = [this] { EditerChamp(2); };
  y += fseLigne;
  LabelIdent3 = libelle("LabelIdent3", fseCle("FicParametreEtablissementIdentiteType"), QRect(fseMarge, y + 2, fseLibelle, 17));
  CBTypeEtablissement = new TBVbsSkinComboBox(client);
  CBTypeEtablissement->setObjectName("CBTypeEtablissement");
  CBTypeEtablissement->setMaxVisibleItems(16);
  // The 22 taken off leaves room for the 20 wide button and a gap of 2: the list ends at 88 + 242
  // = 330 and the button starts at 332.
  CBTypeEtablissement->setGeometry(xChamp, y, largeur - 22, 17);
  QObject::connect(CBTypeEtablissement, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    // Montrer refills this list with EnActualisation set, and a refill must not count as a choice
    // by the user.
    if (EnActualisation) return;
    ProtegerGestionnaire([&] {
      Saisie->ChoisirGenre(i);
      Montrer();
    });
  });
  BtnTypeEtablissement = new TBVbsSkinButton(client);
  BtnTypeEtablissement->setObjectName("BtnTypeEtablissement");
  BtnTypeEtablissement->UseSkinSize = false;
  BtnTypeEtablissement->SetGlyph(ImageParNom("Btn3Points"));
  BtnTypeEtablissement->setGeometry(LargeurClient - fseMarge - 20, y, 20, 17);
  BtnTypeEtablissement->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([&] {
      // The list passes a position to the model, whereas this chooser gives back the kind itself,
      // hence AppliquerGenre instead of ChoisirGenre. Without a choice the kind is kept, but the
      // display is still refreshed.
      if (const std::optional<std::uint32_t> genre = ChoisirGenreEtablissement(Saisie->Base()))
        Saisie->AppliquerGenre(*genre);
      Montrer();
    });
  };
  const auto bouton = [client](const char* nom, const char* cle, int gauche, int haut) {
    auto* b = new TBVbsSkinButton(client);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->setGeometry(gauche, haut, fseBouton, fseHauteurBouton);
    b->SetCaption(fseCle(cle));
    return b;
  };
  const int yBoutons = HauteurClient - fseHauteurBouton - fseMarge;
  BtnAnnuler = bouton("BtnAnnuler", "WinConstAnnuler", LargeurClient - fseMarge - fseBouton, yBoutons);
  BtnValider = bouton("BtnValider", "WinConstValider", LargeurClient - 2 * (fseMarge + fseBouton), yBoutons);
  BtnValider->SetDefault(true);
  BtnAnnuler->Cancel = true;
  // A field edit still in progress is ended before the model validates, so that the model is not
  // asked too early. When Valider returns false the dialog stays open with its entries.
  BtnValider->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      (void)TerminerSaisieEnCours(false);
      if (!Saisie->Valider()) return;
      ModalResult = mrOk;
      hide();
    });
  };
  BtnAnnuler->OnClick = [this](QWidget*) {
    (void)TerminerSaisieEnCours(true);
    ModalResult = mrCancel;
    hide();
  };
}

// Afficher has to run before the two keys are read. The title and caption depend on the use made
// of the dialog, so they cannot be settled in FormCreate.
void TFicheSaisieEtablissement::Preparer(std::uint32_t etablissementACompleter) {
  Saisie->EtablissementACompleter = etablissementACompleter;
  Saisie->Afficher();
  LabelTitre->SetCaption(fseCle(Saisie->CleTitre));
  SetCaption(fseCle(Saisie->CleLegende));
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->availableGeometry();
    // The window's size must already be set here, since half of it is taken from the centre: with
    // a centre at x = 959 and a width of 400, the left edge goes to 759. Without a primary screen
    // the position is left as it is.
    move(zone.center() - QPoint(width() / 2, height() / 2));
  }
  Montrer();
}

// Copies the whole model to the controls, and is called after each change to it. Captions are
// assigned as plain fields, so update() is needed to have them repainted.
void TFicheSaisieEtablissement::Montrer() {
  EnActualisation = true;
  EditNomEtab->Caption = QString::fromStdString(Saisie->Nom);
  EditNumero->Caption = QString::fromStdString(Saisie->Numero);
  EditNomEtab->update();
  EditNumero->update();
  RemplirGenres(CBTypeEtablissement, Saisie->Genres, Saisie->GenreSelectionne);
  DefinirActivation(BtnValider, Saisie->ValiderActif);
  EnActualisation = false;
}

// Tag 1 is the name; another value is the number. An edit in progress is ended first, and if that
// call returns true no new edit is started.
void TFicheSaisieEtablissement::EditerChamp(int tag) {
  if (TerminerSaisieEnCours(false)) return;
  TChampPanneauIdentite* champ = tag == 1 ? EditNomEtab : EditNumero;
  // The edit works on a copy, so an edit that returns false leaves the model unchanged.
  std::string texte = tag == 1 ? Saisie->Nom : Saisie->Numero;
  bool suite = false;
  if (!EditerChampIdentite(champ, tag == 1 ? TSaisieSecondEtablissement::LongueurNom : LongueurNumeroRNE,
                           texte, suite))
    return;
  if (tag == 1)
    Saisie->SaisirNom(texte);
  else
    Saisie->SaisirNumero(texte);
  // The display is refreshed before moving on, so the field just left shows the text as the model
  // holds it.
  Montrer();
  if (suite) PasserAuChampSuivant(champ);
}

// The three outputs keep their values unless the dialog ends with mrOk. They are then filled in
// whether a school was completed or newly described.
bool SaisirEtablissement(TContexteApplication& contexte, std::uint32_t etablissementACompleter, std::string& nom,
                         std::string& numero, std::uint32_t& genre) {
  std::unique_ptr<TFicheSaisieEtablissement> f(TFicheSaisieEtablissement::Creer(contexte));
  f->Preparer(etablissementACompleter);
  if (f->Executer() != mrOk) return false;
  nom = f->Modele().Nom;
  numero = f->Modele().Numero;
  genre = f->Modele().Genre;
  return true;
}

}  // namespace brevanor
