/*
 * Builds the resources preferences page in code and keeps its widgets in step with a model. Creer
 * makes the services and then the page, whose constructor creates the model before FormCreate lays
 * out the controls. A user event goes to Modele inside ProtegerGestionnaire, then
 * ActualiserControles rewrites the controls from the model, so the screen shows what the model
 * kept rather than what was clicked. Remplissage is set while controls are built or refreshed, and
 * the click handlers return at once while it is. The services look up the user's preferences, the
 * current base and the zoom window again at each call.
 */
#include "ui/parameters/FicheParametrePreferencesRessources.h"

#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/GroupeDonnee.h"
#include "app/application/InstanceApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "core/objects/Duree.h"
#include "kernel/Traduire.h"
#include "netbase/NetBase.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/displays/models/FenetresInterfacees.h"
#include "ui/kit/Activation.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

QString fprTexte(const std::string& cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Finds the preferences of the current base through the running application. The result is null
// when there is no client-server application, when its user settings are of another type, or when
// the base number is outside 0 to 3, so callers must test it. A failed cast gives null, which is
// why only the last line needs to decide.
TPreferencesUtilisateur* fprPreferences(TContexteApplication& contexte) {
  auto* application = dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
  auto* parametres =
      application != nullptr ? dynamic_cast<TParametresUtilisateurPreferences*>(application->ParametresUtilisateur())
                             : nullptr;
  const std::int32_t numero = contexte.NumeroBaseCourante();
  return parametres != nullptr && numero >= 0 && numero < 4 ? &parametres->Preferences(numero) : nullptr;
}

constexpr int fprLigne = 24, fprRetrait = 16;

}  // namespace

// --- The program's services ------------------------------------------------------------------

TServicesPageRessourcesProgramme::TServicesPageRessourcesProgramme(const TDemandePageParametres& demande)
    : Contexte(*demande.Groupes.Application), Conditions(demande.Groupes.Conditions) {}

// Without preferences to read, the option counts as off.
bool TServicesPageRessourcesProgramme::NommerGroupesCommeGroupesAdministratifs() {
  const TPreferencesUtilisateur* p = fprPreferences(Contexte);
  return p != nullptr && p->NommerGroupesCommeImport != 0;
}

// The setting is stored as 0 or 1. When no preferences are found the new value is dropped without
// a message, and the next read gives false.
void TServicesPageRessourcesProgramme::SetNommerGroupesCommeGroupesAdministratifs(bool valeur) {
  if (TPreferencesUtilisateur* p = fprPreferences(Contexte)) p->NommerGroupesCommeImport = valeur ? 1 : 0;
}

bool TServicesPageRessourcesProgramme::ImportGEP() { return Conditions.Fonctionnalite("ImportGEP"); }

// The fixed name stands in only when there is no group data service; otherwise the service's
// answer is returned as it is, even if empty.
std::string TServicesPageRessourcesProgramme::NomBaseAdministrative() {
  const IServicesGroupesDonnees* s = ServicesGroupesDonnees();
  return s != nullptr ? s->NomBaseAdministrative(0) : std::string("GEP");
}

void TServicesPageRessourcesProgramme::SignalerModification() {
  if (TNetBase* base = Contexte.BaseCourante()) base->OuvrirSession();
}

// The pointer is filled by the search and is used only when the search succeeds, so nothing
// happens while no zoomed grid is found.
void TServicesPageRessourcesProgramme::RafraichirTitresGrilleZoom() {
  TInterfaceurAffGrilleZoom* zoom = nullptr;
  if (TrouverInterfaceurAffGrilleZoom(zoom)) zoom->ExecuterTraitement(TtMiseAJoutTitreZoks, nullptr, false);
}

// --- The page --------------------------------------------------------------------------------

TFicheParametrePreferencesRessources::TFicheParametrePreferencesRessources(QWidget* parent,
                                                                           TContexteApplication& contexte,
                                                                           IServicesPageRessources& services,
                                                                           bool consultation)
    : TBVSkinFrame(parent),
      Modele(std::make_unique<TPagePreferencesRessources>(contexte, services, consultation)),
      Contexte(contexte) {
  // FormCreate reads Modele from its first lines, so it can run only once the member initialisers
  // have built the model.
  FormCreate();
}

TFicheParametrePreferencesRessources::~TFicheParametrePreferencesRessources() = default;

// Returns null when the request carries no application, since both the services and the page
// dereference it. The page keeps references to the application context, which must therefore
// outlive it.
TBVSkinFrame* TFicheParametrePreferencesRessources::Creer(const TDemandePageParametres& demande) {
  if (demande.Groupes.Application == nullptr) return nullptr;
  auto services = std::make_unique<TServicesPageRessourcesProgramme>(demande);
  auto* page = new TFicheParametrePreferencesRessources(demande.Proprietaire, *demande.Groupes.Application, *services,
                                                        demande.Groupes.Conditions.SessionEnConsultation());
  // The model already holds a reference to these services. Moving the unique_ptr transfers
  // ownership without moving the object, so that reference stays valid. ServicesPropres is
  // declared before Modele in the class, so the services are destroyed after the model that uses
  // them.
  page->ServicesPropres = std::move(services);
  return page;
}

void TFicheParametrePreferencesRessources::FormCreate() {
  setObjectName("FicheParametrePreferencesRessources");
  TPagePreferencesRessources& m = *Modele;
  Remplissage = true;
  ProtegerGestionnaire([&] { m.Creation(); });
  const int l = LargeurPage;
  // The height is provisional; the last resize of the layout replaces it once the group boxes have
  // their final places.
  resize(l + 2 * Marge, 360);
  const auto libelle = [](QWidget* parent, const char* nom, const std::string& cle, int x, int y) {
    auto* lb = new TBVLabel(parent);
    lb->setObjectName(nom);
    lb->SetCaption(fprTexte(cle));
    lb->move(x, y);
    lb->resize(std::max(lb->sizeHint().width(), 20), 17);
    return lb;
  };
  const auto caseACocher = [](QWidget* parent, const char* nom, const QString& texte, int x, int y) {
    auto* c = new TBVSkinCheckBox(parent);
    c->setObjectName(nom);
    c->SetCaption(texte);
    c->SetAutoSize(true);
    c->move(x, y);
    return c;
  };
  const auto groupe = [this](const char* nom, const char* cle, int y, int hauteur) {
    auto* g = new TBVSkinGroupBox(this);
    g->setObjectName(nom);
    g->SetCaption(fprTexte(cle));
    g->setGeometry(Marge, y, LargeurPage, hauteur);
    return g;
  };

  PanelTitre = new TBVSkinPanelTitre(this);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetCaption(fprTexte("FicParametrePreferencesRessourcesTitre"));
  PanelTitre->SetBoutonAide(false);
  PanelTitre->setGeometry(Marge, Marge, l, 22);

  // Classes, parts and groups.
  GroupBox4 = groupe("GroupBox4", "FicEtatClassesParties", Marge + 28, 28 + 5 * fprLigne);
  LabelRessourcesGeneration = libelle(GroupBox4, "LabelRessourcesGeneration", "FicEtatTitreGeneration", fprRetrait, 24);
  CheckNomPartieClasse = caseACocher(GroupBox4, "CheckNomPartieClasse",
                                     fprTexte("FicParametrePreferencesRessourcesNomClasse"), fprRetrait, 24 + fprLigne);
  // The x of 0 is only a placeholder: PlacerNomPartie puts this box directly after
  // CheckNomPartieClasse, whose width depends on the translated text.
  CheckNomPartieMat = caseACocher(GroupBox4, "CheckNomPartieMat",
                                  fprTexte("FicParametrePreferencesRessourcesCodeMatiere"), 0, 24 + fprLigne);
  ComboNomPartieSuffixe = new TBVbsSkinComboBox(GroupBox4);
  ComboNomPartieSuffixe->setObjectName("ComboNomPartieSuffixe");
  ComboNomPartieSuffixe->resize(70, ComboNomPartieSuffixe->height());
  // These items come first and in the model's order. ActualiserControles relies on this when it
  // treats any item beyond Suffixes.size() as an extra one.
  for (const std::string& s : m.Suffixes) ComboNomPartieSuffixe->addItem(QString::fromStdString(s));
  PlacerNomPartie();
  LabelRessourcesAfficherNom =
      libelle(GroupBox4, "LabelRessourcesAfficherNom", "FicEtatTitreAfficherNom", fprRetrait, 24 + 2 * fprLigne + 4);
  CheckBoxNomParties = caseACocher(GroupBox4, "CheckBoxNomParties", fprTexte("FicEtatTitreNomPartieComplet"),
                                   fprRetrait, 24 + 3 * fprLigne);
  CheckBoxNomPartiesPartiel = caseACocher(GroupBox4, "CheckBoxNomPartiesPartiel",
                                          fprTexte("FicEtatTitreNomPartiePartiel"), l / 2, 24 + 3 * fprLigne);
  CheckOptionNommerGroupesZoK =
      caseACocher(GroupBox4, "CheckOptionNommerGroupesZoK", QString::fromStdString(m.TexteOptionNommerGroupes),
                  fprRetrait, 24 + 4 * fprLigne);
  // The option is the last row of the box, so hiding it allows the box to lose one row: 148 pixels
  // become 124. This must happen before GroupBox5 is placed, because its y is taken from the
  // bottom of this box.
  if (!m.OptionNommerGroupesVisible) {
    CheckOptionNommerGroupesZoK->hide();
    GroupBox4->resize(l, GroupBox4->height() - fprLigne);
  }

  // Teachers.
  GroupBox5 = groupe("GroupBox5", "FicEtatProfesseurs", GroupBox4->geometry().bottom() + 1 + 6, 28 + fprLigne + 8);
  LabelApport = libelle(GroupBox5, "LabelApport", "FicEtat_", fprRetrait, 28);
  PanelSaisieQuotite = new TPanneauSaisiePage(GroupBox5);
  PanelSaisieQuotite->setObjectName("PanelSaisieQuotite");
  PanelSaisieQuotite->SetBevelOuter(bvLowered);
  PanelSaisieQuotite->SetColor(clWindow);
  // The field follows the label but never starts left of 280: a label 240 wide gives 268, raised
  // to 280, while one 300 wide gives 328.
  PanelSaisieQuotite->setGeometry(std::max(LabelApport->width() + fprRetrait + 12, 280), 26, 60, 20);
  PanelSaisieQuotite->OnDblClick = [this] { SaisirQuotite(); };

  GroupBoxInfosTitre = groupe("GroupBoxInfosTitre", "FicEtatInfosTitre", GroupBox5->geometry().bottom() + 1 + 6,
                              28 + fprLigne + 4);
  CheckBoxDiscipline =
      caseACocher(GroupBoxInfosTitre, "CheckBoxDiscipline", fprTexte("FicEtatAfficherDiscipline"), fprRetrait, 28);

  // Consultation: what changes the base's naming or the teachers' default is disabled; the
  // teachers' group is not shown at all.
  if (m.Consultation) {
    // The two part-name boxes and the discipline box are left out of this list, so they still
    // answer during consultation.
    for (QWidget* w : {static_cast<QWidget*>(LabelApport), static_cast<QWidget*>(PanelSaisieQuotite),
                       static_cast<QWidget*>(CheckOptionNommerGroupesZoK), static_cast<QWidget*>(CheckNomPartieMat),
                       static_cast<QWidget*>(CheckNomPartieClasse), static_cast<QWidget*>(ComboNomPartieSuffixe)})
      DefinirActivation(w, false);
    GroupBox5->hide();
    // The titles box takes the place of the hidden teachers' box, which keeps its geometry while
    // hidden. Without this move a gap would remain.
    GroupBoxInfosTitre->move(Marge, GroupBox5->y());
  }
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. With all the rows shown,
  // the titles box starts at 256 and is 56 high, so the page becomes 312 + 8 = 320 high.
  resize(width(), GroupBoxInfosTitre->geometry().bottom() + 1 + Marge);

  // The refresh after the model call matters even when the model changes something else or fails:
  // it rewrites all the controls of the name pattern together, not just the box that was clicked.
  CheckNomPartieClasse->OnClick = [this](QWidget*) {
    if (Remplissage) return;
    ProtegerGestionnaire([this] { Modele->CocherNomClasse(CheckNomPartieClasse->Checked()); });
    ActualiserControles();
  };
  CheckNomPartieMat->OnClick = [this](QWidget*) {
    if (Remplissage) return;
    ProtegerGestionnaire([this] { Modele->CocherCodeMatiere(CheckNomPartieMat->Checked()); });
    ActualiserControles();
  };
  // The text is passed rather than the index, because the list may hold an extra item that has no
  // counterpart in the model's Suffixes.
  QObject::connect(ComboNomPartieSuffixe, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (Remplissage || i < 0) return;
    ProtegerGestionnaire([&] { Modele->ChoisirSuffixe(ComboNomPartieSuffixe->itemText(i).toStdString()); });
    ActualiserControles();
  });
  for (const auto& paire : {std::pair{CheckBoxNomParties, NomPartiesComplet}, {CheckBoxNomPartiesPartiel, NomPartiesPartiel}}) {
    auto* boite = paire.first;
    const auto tag = paire.second;
    // The box and its tag are captured by value because the loop variables are gone when the click
    // arrives. The inner lambda may capture by reference, as it is run within the handler. One
    // handler serves both boxes and the tag tells the model which was clicked.
    boite->OnClick = [this, boite, tag](QWidget*) {
      if (Remplissage) return;
      ProtegerGestionnaire([&] { Modele->CliquerNomParties(tag, boite->Checked()); });
      ActualiserControles();
    };
  }
  CheckOptionNommerGroupesZoK->OnClick = [this](QWidget*) {
    if (Remplissage) return;
    ProtegerGestionnaire([this] { Modele->CocherNommerGroupes(CheckOptionNommerGroupesZoK->Checked()); });
    ActualiserControles();
  };
  CheckBoxDiscipline->OnClick = [this](QWidget*) {
    if (Remplissage) return;
    ProtegerGestionnaire([this] { Modele->CocherDiscipline(CheckBoxDiscipline->Checked()); });
    ActualiserControles();
  };
  Remplissage = false;
  ActualiserControles();
}

// Each control is placed from the one before it, so the order of the moves counts. The combo
// overlaps the subject box by one pixel and is centred on it vertically: a box 18 high and a combo
// 22 high put the combo 2 pixels above the box.
void TFicheParametrePreferencesRessources::PlacerNomPartie() {
  const QRect c = CheckNomPartieClasse->geometry();
  CheckNomPartieMat->move(c.x() + c.width(), c.y());
  const QRect mat = CheckNomPartieMat->geometry();
  ComboNomPartieSuffixe->move(mat.x() + mat.width() - 1, mat.y() + (mat.height() - ComboNomPartieSuffixe->height()) / 2);
}

void TFicheParametrePreferencesRessources::ActualiserControles() {
  const TPagePreferencesRessources& m = *Modele;
  Remplissage = true;
  CheckNomPartieClasse->SetCoche(m.AvecNomClasse);
  CheckNomPartieMat->SetCoche(m.AvecCodeMatiere);
  PlacerNomPartie();
  // A stored pattern that is none of the three items is shown as one more item.
  const QString suffixe = QString::fromStdString(m.Suffixe);
  // The extra item of an earlier refresh is removed before the current pattern is looked up;
  // otherwise old patterns would pile up. With three suffixes and a fourth pattern stored, the
  // count goes from 4 to 3 and back to 4, with index 3 selected.
  while (ComboNomPartieSuffixe->count() > static_cast<int>(m.Suffixes.size()))
    ComboNomPartieSuffixe->removeItem(ComboNomPartieSuffixe->count() - 1);
  if (!suffixe.isEmpty() && ComboNomPartieSuffixe->findText(suffixe) < 0) ComboNomPartieSuffixe->addItem(suffixe);
  // When the pattern is empty and no item is empty, findText gives -1 and the combo shows no
  // selection.
  ComboNomPartieSuffixe->setCurrentIndex(ComboNomPartieSuffixe->findText(suffixe));
  CheckBoxNomParties->SetCoche(m.NomPartiesCompletCoche);
  CheckBoxNomPartiesPartiel->SetCoche(m.NomPartiesPartielCoche);
  CheckOptionNommerGroupesZoK->SetCoche(m.NommerGroupes);
  // Caption is assigned directly, so the repaint is requested by the next line.
  PanelSaisieQuotite->Caption = QString::fromStdString(m.TexteQuotite);
  PanelSaisieQuotite->update();
  CheckBoxDiscipline->SetCoche(m.AfficherDiscipline);
  Remplissage = false;
}

// Does nothing during consultation or while another duration entry is open. The entry works on a
// local value, so a cancelled one leaves the model untouched.
void TFicheParametrePreferencesRessources::SaisirQuotite() {
  if (Modele->Consultation || SaisieDureeOuverte()) return;
  // The close button stops answering Escape for the time of the entry: Escape ends the entry.
  auto* fiche = dynamic_cast<TFicheParametresPrincipale*>(window());
  TBVbsSkinButton* fermer = fiche != nullptr ? fiche->BtnFermer : nullptr;
  // The button's setting is remembered and put back afterwards, instead of being forced to true,
  // so a button that did not answer Escape before the entry does not start to. Both steps are
  // skipped when the page is not inside the parameters window.
  const bool annuler = fermer != nullptr && fermer->Cancel;
  if (fermer != nullptr) fermer->Cancel = false;
  TDuree valeur(Modele->Quotite);
  const bool valide = SaisirDureeTDuree(PanelSaisieQuotite, DepuisQRect(PanelSaisieQuotite->rect()), true, false, 0,
                                        TDuree(0), TDuree(QuotiteMaximum), valeur);
  if (valide) ProtegerGestionnaire([&] { (void)Modele->SaisirQuotite(valeur.Valeur()); });  // refused: shown again
  if (fermer != nullptr) {
    fermer->setFocus(Qt::OtherFocusReason);
    fermer->Cancel = annuler;
  }
  // Runs after a validated, refused or cancelled entry alike, so the panel ends up showing the
  // model's value.
  ActualiserControles();
}

}  // namespace brevanor
