/*
 * Shows schools' identity data and lets it be edited in place. Each page keeps a TPageIdentite
 * model: a click or a list choice goes to the model first, then Montrer redraws the controls from
 * it, so the screen shows what the model kept and not what was typed. EnActualisation keeps the
 * list handlers quiet during that redraw. The container makes one page per description given by
 * PagesIdentite and wires the transfer buttons to Transferer, which asks the window for a refresh
 * only after the click has ended.
 */
#include "ui/parameters/FicheIdentiteEtablissement.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/Activation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Parametres.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

QString fieTexte(const std::string& s) { return QString::fromStdString(s); }
QString fieCle(const char* cle) { return fieTexte(TraduireOuCle(cle)); }

constexpr int fieMarge = 8, fieTitre = 22, fieLigne = 24, fieLibelle = 118, fieHaut = 30, fieBouton = 20;

// Gives null when there is no kit context or no application in it, so callers must accept having
// no skin.
TBVbsSkinData* fieSkin() {
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return nullptr;
  return EtatAffichages().Application->SkinPrincipale();
}

}  // namespace

// --- Shared pieces ----------------------------------------------------------------------------

bool EditerChampIdentite(TChampPanneauIdentite* champ, std::size_t longueur, std::string& texte, bool& suite) {
  return EditerPanneauValeur(champ, static_cast<int>(longueur), texte, suite);
}

void PasserAuChampSuivant(QWidget* controle) { PasserAuControleSuivant(controle); }

void RemplirGenres(TBVbsSkinComboBox* liste, const TGenresEtablissement& genres, int selection) {
  liste->clear();
  for (const std::string& l : genres.Libelles) liste->addItem(fieTexte(l));
  liste->setCurrentIndex(selection);
}

std::optional<std::uint32_t> ChoisirGenreEtablissement(TNetBase* base) {
  (void)TerminerSaisieEnCours(false);
  // The choice is kept in a local because it is needed twice: its list feeds the selection window,
  // then the whole choice turns the chosen row back into a kind.
  const TChoixParametre choix = ListeChoixGenresEtablissement(base);
  // Beside the screen's work area.
  return GenreDeLigneChoisie(base, choix, ExecuterChoixListe(choix.Liste, TRect{}, fieSkin()));
}

// Copies the options into the kit's fixed-size table, shows the box, then copies the ticks back.
// The ticks come back whatever button closed the box, so the caller has to look at the result
// before using them.
int TConfirmationEtablissementAConserverKit::Confirmer(const std::string& titre, const std::string& texte,
                                                      std::vector<std::pair<std::string, bool>>& options) {
  TypeTableauCheckBox table{};
  // The table has a fixed size, so the count is capped to it; options past the cap are not shown
  // and keep their value.
  const int nombre = static_cast<int>(std::min<std::size_t>(options.size(), NombreCasesTableau));
  for (int i = 0; i < nombre; ++i) {
    table[static_cast<std::size_t>(i)].Texte = fieTexte(options[static_cast<std::size_t>(i)].first);
    table[static_cast<std::size_t>(i)].Coche = options[static_cast<std::size_t>(i)].second;
  }
  const int resultat =
      AfficherMessageNCheckBox(fieTexte(titre), fieTexte(texte), table, nombre, true, MDBOk | MDBCancel, 1);
  for (int i = 0; i < nombre; ++i) options[static_cast<std::size_t>(i)].second = table[static_cast<std::size_t>(i)].Coche;
  return resultat;
}

// --- The identity page ------------------------------------------------------------------------

TFicheParametreEtablissementIdentite::TFicheParametreEtablissementIdentite(QWidget* parent,
                                                                           TContexteApplication& contexte,
                                                                           std::uint32_t etablissement,
                                                                           bool gestionAcademie, bool consultation)
    : TBVSkinFrame(parent),
      Modele(std::make_unique<TPageIdentite>(contexte, etablissement, gestionAcademie, consultation)) {
  FormCreate();
}

TFicheParametreEtablissementIdentite::~TFicheParametreEtablissementIdentite() = default;

void TFicheParametreEtablissementIdentite::FormCreate() {
  setObjectName("FicheParametreEtablissementIdentite");
  resize(Largeur, Hauteur);
  ZoKPanelTitre = new TBVSkinPanelTitre(this);
  ZoKPanelTitre->setObjectName("ZoKPanelTitre");
  ZoKPanelTitre->SetTypeTitre(TT_Secondaire);
  ZoKPanelTitre->setGeometry(0, 0, Largeur, fieTitre);

  using C = TChampIdentite;
  // Each row: its label (index of Libelles, 0 none), its field (tag, 0 none), its key.
  struct Ligne {
    // Doubles as the position in Libelles and as the number in the control's name, except 12,
    // which is named LabelIdent9bis. A row with 0 makes no label.
    int Libelle;
    C Champ;
    const char* Cle;
    // Null marks a row that holds a list instead of an edit panel; Libelle 3 then tells the kind
    // list from the academy list.
    const char* Nom;
  };
  // The order here is the order on screen, from top to bottom. Zone stands in three rows, but only
  // the one with a control name puts a panel in Champs; in the two list rows the tag is not used.
  // Montrer reads Champs from tag 1 up without testing for null, so a new tag needs a named row
  // here.
  static constexpr Ligne lignes[] = {
      {1, C::Nom, "FicParametreEtablissementIdentiteNom", "EditNomEtab"},
      {2, C::Numero, "FicParametreEtablissementIdentiteNumero", "EditNumero"},
      {3, C::Zone, "FicParametreEtablissementIdentiteType", nullptr},  // the kind list
      {4, C::Adresse1, "FicParametreEtablissementIdentiteAdresse", "EditAdresse1"},
      {0, C::Adresse2, nullptr, "EditAdresse2"},
      {6, C::CodePostal, "FicParametreEtablissementIdentiteCodePostal", "EditCodePostal"},
      {7, C::Ville, "FicParametreEtablissementIdentiteVille", "EditVille"},
      {9, C::Zone, "FicParametreEtablissementIdentiteAcademie", nullptr},  // the academy list
      {12, C::Zone, "FicParametreEtablissementIdentiteZone", "EditZoneVacances"},
      {10, C::Departement, "FicParametreEtablissementIdentiteDepartement", "EditDepartement"},
      {5, C::TelSecretariat, "FicParametreEtablissementIdentiteTelSecretariat", "EditTelSecretariat"},
      {8, C::TelScolarite, "FicParametreEtablissementIdentiteTelScolarite", "EditTelScolarite"},
      {11, C::Fax, "FicParametreEtablissementIdentiteFax", "EditFax"},
  };
  // With a width of 372 the fields start at x 126 and are 238 wide, which leaves the 8 pixel
  // margin on the right.
  const int xChamp = fieMarge + fieLibelle, largeurChamp = Largeur - xChamp - fieMarge;
  // Thirteen rows of 24 bring y from 30 to 342; the status label and the transfer button follow,
  // the button ending at 389, inside the height of 420. A further row moves both down by 24.
  int y = fieHaut;
  for (const Ligne& l : lignes) {
    if (l.Libelle != 0) {
      auto* libelle = new TBVLabel(this);
      libelle->setObjectName(l.Libelle == 12 ? QString("LabelIdent9bis") : QString("LabelIdent%1").arg(l.Libelle));
      libelle->SetCaption(fieCle(l.Cle));
      libelle->setGeometry(fieMarge, y + 2, fieLibelle - 4, 17);
      Libelles[static_cast<std::size_t>(l.Libelle)] = libelle;
    }
    if (l.Nom != nullptr) {
      auto* champ = new TChampPanneauIdentite(this);
      champ->setObjectName(l.Nom);
      champ->setGeometry(xChamp, y, largeurChamp, 17);
      // The holiday zone panel gets no click handler, so it only displays. The tag is copied into
      // the handler since the row variable ends with the loop.
      if (l.Champ != C::Zone) champ->SurRelache = [this, c = l.Champ] { EditerChamp(c); };
      Champs[static_cast<std::size_t>(l.Champ)] = champ;
    } else if (l.Libelle == 3) {
      CBTypeEtablissement = new TBVbsSkinComboBox(this);
      CBTypeEtablissement->setObjectName("CBTypeEtablissement");
      CBTypeEtablissement->setMaxVisibleItems(16);
      // Narrower than the other fields to leave room for the button: the list ends at x 342 and
      // the button starts at 344.
      CBTypeEtablissement->setGeometry(xChamp, y, largeurChamp - fieBouton - 2, 17);
      QObject::connect(CBTypeEtablissement, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        // Ignores a signal that arrives while Montrer is refilling the list, which would otherwise
        // send a half-built selection to the model.
        if (EnActualisation) return;
        ProtegerGestionnaire([&] {
          (void)Modele->ChoisirGenre(i);
          Montrer();
        });
      });
      BtnTypeEtablissement = new TBVbsSkinButton(this);
      BtnTypeEtablissement->setObjectName("BtnTypeEtablissement");
      BtnTypeEtablissement->UseSkinSize = false;
      BtnTypeEtablissement->SetGlyph(ImageParNom("Btn3Points"));
      BtnTypeEtablissement->setGeometry(Largeur - fieMarge - fieBouton, y, fieBouton, 17);
      BtnTypeEtablissement->OnClick = [this](QWidget*) {
        ProtegerGestionnaire([&] {
          // The button can be reached only through this test of the model's state, in addition to
          // the activation set by Montrer.
          if (!Modele->Actif) return;
          // An empty result means that no kind was chosen: the model is left alone and the page is
          // simply drawn again.
          if (const std::optional<std::uint32_t> genre = ChoisirGenreEtablissement(Modele->Base()))
            (void)Modele->AppliquerGenre(*genre);
          Montrer();
        });
      };
    } else {
      ComboBoxAcademie = new TBVbsSkinComboBox(this);
      ComboBoxAcademie->setObjectName("ComboBoxAcademie");
      ComboBoxAcademie->setMaxVisibleItems(16);
      ComboBoxAcademie->setGeometry(xChamp, y, largeurChamp, 17);
      QObject::connect(ComboBoxAcademie, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (EnActualisation) return;
        ProtegerGestionnaire([&] {
          Modele->ChoisirAcademie(i);
          Montrer();
        });
      });
    }
    y += fieLigne;
  }
  LabelStatutZoneSensible = new TBVLabel(this);
  LabelStatutZoneSensible->setObjectName("LabelStatutZoneSensible");
  LabelStatutZoneSensible->setGeometry(xChamp, y + 2, largeurChamp, 17);
  y += fieLigne;
  BtnTransfert = new TBVbsSkinButton(this);
  BtnTransfert->setObjectName("BtnTransfert");
  BtnTransfert->UseSkinSize = false;
  BtnTransfert->setGeometry(fieMarge, y, Largeur - 2 * fieMarge, 23);
  BtnTransfert->OnClick = [this](QWidget*) {
    // SurTransfert stays empty until the container sets it, and calling an empty std::function
    // would throw.
    if (SurTransfert) ProtegerGestionnaire([this] { SurTransfert(); });
  };
  // Hidden by default; the container shows it on the pages whose description allows a transfer.
  BtnTransfert->hide();

  const bool academie = Modele->GestionAcademie;
  // These are the academy and zone rows with their labels. Positions were fixed in the loop above,
  // so hiding them leaves a gap and does not move the rows below.
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxAcademie, Champ(C::Zone), Libelles[9], Libelles[12]})
    w->setVisible(academie);
  // The model has to be loaded, academies included, before Montrer copies it into the controls.
  Modele->AfficherEtablissement();
  Modele->RemplirAcademies();
  Montrer();
}

// Copies the model into the controls and never the other way. It can be called after any change,
// accepted or refused, and then puts the kept values back on screen.
void TFicheParametreEtablissementIdentite::Montrer() {
  const TPageIdentite& m = *Modele;
  // Without a school in the model the controls stay as they are.
  if (!m.Existe) return;
  EnActualisation = true;
  // Starts at 1 because tag 0 means no field and its entry in Champs stays null.
  for (std::size_t tag = 1; tag < NombreChampsIdentite; ++tag) {
    Champs[tag]->Caption = fieTexte(m.Textes[tag]);
    Champs[tag]->update();
    // The zone panel stays inactive even when the rest of the page can be edited.
    DefinirActivation(Champs[tag], m.Actif && tag != static_cast<std::size_t>(TChampIdentite::Zone));
  }
  RemplirGenres(CBTypeEtablissement, m.Genres, m.GenreSelectionne);
  // The entries are rebuilt only when their number differs from the model's, so usual redraws
  // leave them in place; the selection is set again each time.
  if (ComboBoxAcademie->count() != static_cast<int>(m.Academies.size())) {
    ComboBoxAcademie->clear();
    for (const std::string& a : m.Academies) ComboBoxAcademie->addItem(fieTexte(a));
  }
  ComboBoxAcademie->setCurrentIndex(m.AcademieSelectionnee);
  for (QWidget* w : std::initializer_list<QWidget*>{CBTypeEtablissement, BtnTypeEtablissement, ComboBoxAcademie})
    DefinirActivation(w, m.Actif);
  LabelStatutZoneSensible->SetCaption(fieTexte(m.Statut));
  LabelStatutZoneSensible->setVisible(m.StatutVisible);
  EnActualisation = false;
}

// Runs one whole edit: the open entry is ended, the editor starts from the model's text, the
// result is given to the model and the page is redrawn. The editor returns only when the entry is
// over, so the steps after it work on the final text.
void TFicheParametreEtablissementIdentite::EditerChamp(TChampIdentite champ) {
  // A click while another editor is open only ends that one.
  if (TerminerSaisieEnCours(false)) return;
  TPageIdentite& m = *Modele;
  // A length of 0 marks a field that has no in-place editor.
  if (!m.Actif || LongueurChampIdentite(champ) == 0) return;
  std::string texte = m.TexteInitial(champ);
  bool suite = false;
  // An abandoned entry leaves here: nothing is written, nothing is redrawn and the focus does not
  // move on.
  if (!EditerChampIdentite(Champ(champ), LongueurChampIdentite(champ), texte, suite)) return;
  (void)m.Valider(champ, texte);
  // Redrawn whatever Valider returned, so a refused text gives way to the model's. This comes
  // before moving on, since the next control may open an editor of its own.
  Montrer();
  if (suite) PasserAuChampSuivant(Champ(champ));
}

// --- The container ----------------------------------------------------------------------------

TFrameParametreContainerEtablissementIdentite::TFrameParametreContainerEtablissementIdentite(
    QWidget* parent, TContexteApplication& contexte, bool gestionAcademie, bool consultation,
    IFenetreParametres* fenetre)
    : TBVSkinFrame(parent), Contexte(contexte), Fenetre(fenetre) {
  setObjectName("FrameParametreContainerEtablissementIdentite");
  int x = 0;
  for (const TDescriptionPageIdentite& d : PagesIdentite(contexte.BaseCourante())) {
    // The pages are children of the container, so Qt deletes them with it; Pages holds plain
    // pointers.
    auto* page = new TFicheParametreEtablissementIdentite(this, contexte, d.Etablissement, gestionAcademie,
                                                          consultation);
    page->ZoKPanelTitre->SetCaption(fieCle(d.CleTitre.c_str()));
    if (d.Transfert) {
      page->BtnTransfert->SetCaption(fieCle(d.CleTransfert.c_str()));
      page->BtnTransfert->show();
      // In consultation the button is shown but cannot be used.
      DefinirActivation(page->BtnTransfert, !consultation);
      // The school's number is copied, so the handler does not depend on the description, which
      // ends with this turn of the loop.
      page->SurTransfert = [this, n = d.Etablissement] { Transferer(n); };
    }
    page->move(x, 0);
    // Pages sit side by side: with a width of 372 the second one starts at x 372.
    x += page->width();
    Pages.push_back(page);
  }
}

TBVSkinFrame* TFrameParametreContainerEtablissementIdentite::Creer(const TDemandePageParametres& demande) {
  // The container keeps a reference to the application context, so without one no page can be made
  // and the caller gets null.
  if (demande.Groupes.Application == nullptr) return nullptr;
  IConditionsPagesParametres& c = demande.Groupes.Conditions;
  // The cast gives null when the owner is not a parameters window; Transferer then leaves out the
  // refresh.
  return new TFrameParametreContainerEtablissementIdentite(demande.Proprietaire, *demande.Groupes.Application,
                                                           c.Fonctionnalite("GestionAcademie"),
                                                           c.SessionEnConsultation(),
                                                           dynamic_cast<IFenetreParametres*>(demande.Proprietaire));
}

// Works out the direction from the page clicked, runs the transfer, then has the screen brought up
// to date. If no direction is found or the transfer does not succeed, it returns before any
// refresh.
void TFrameParametreContainerEtablissementIdentite::Transferer(std::uint32_t etablissement) {
  (void)TerminerSaisieEnCours(false);
  std::uint32_t destination = 0;
  std::vector<std::uint32_t> sources;
  if (!TTransfertEtablissements::SensDepuisPage(Contexte.BaseCourante(), etablissement, destination, sources)) return;
  TTransfertEtablissements transfert(Contexte);
  if (!transfert.TransfererEtablissement(destination, sources)) return;
  // The page is shown again once this click is over (the window frees this container then).
  if (Fenetre != nullptr && Fenetre->Fenetre() != nullptr) {
    // The queued call runs after this container may have been freed, so it captures this local
    // pointer and not the container itself.
    IFenetreParametres* fenetre = Fenetre;
    // The window is the context object of the queued call, so Qt drops the call if the window is
    // destroyed before it runs.
    QMetaObject::invokeMethod(
        Fenetre->Fenetre(), [fenetre] { ProtegerGestionnaire([fenetre] { fenetre->RafraichirPage(); }); },
        Qt::QueuedConnection);
  }
  // Runs at once, before the queued refresh, and does nothing when the application is of another
  // type.
  if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante()))
    (void)zok->ActiverAffichage(zok->CleGroupeDeTravail("ZOK", "MAT", ""), "MAT", false, "");
}

}  // namespace brevanor
