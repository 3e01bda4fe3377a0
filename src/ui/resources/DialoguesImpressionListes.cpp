/*
 * Builds the subject and teacher list print dialogs and takes them from first show to closing.
 * Makers registered by class name find the running application's list context and base, wrap them
 * in a contents object the dialog owns, and create the window. The first show asks the installed
 * printing layer for a panel and a report, then hands both to the model, which reads the options.
 * A button runs the print and closes the dialog once it is done; closing writes the options back
 * into the property bag. The maker is shared by the whole program and must be installed before a
 * dialog is shown.
 */
#include "ui/resources/DialoguesImpressionListes.h"

#include <QCloseEvent>
#include <QShowEvent>

#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "kernel/Traduire.h"
#include "model/reference/Familles.h"
#include "model/reference/FamillesAffichees.h"
#include "model/reference/Matieres.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/Reglages.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ColonnesProfesseurs.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/resources/models/TriListes.h"

namespace brevanor {

namespace {

// Built on first use, so a maker can be installed from start-up code whatever the order of the
// other statics. It starts empty, which Afficher takes as no printing layer.
TFabriqueImpressionListes& fabriqueImpressionListes() {
  static TFabriqueImpressionListes f;
  return f;
}

// The display genres of the subjects and of the teachers.
constexpr std::uint8_t dilGenreMatieres = 1, dilGenreProfesseurs = 2;

// A display that yields no selection gives an empty vector, so the callers count zero instead of
// handling an error.
std::vector<std::uint32_t> dilSelection(std::uint8_t genre) {
  TypeTableauIndices s;
  if (!RessourcesSelectionnees(genre, s)) return {};
  return s.VersTableauDynamique();
}

// The subjects' display as the subject print reads it: its selection, the families of the
// current colour set, the subject list sorted on the print or the screen column.
class TAffichageMatieresImpressionKit : public IServicesImpressionMatieres {
 public:
  // Keeps a reference and a bare pointer, owning neither: the list context and the base must
  // outlive the dialog that holds this object.
  TAffichageMatieresImpressionKit(TContexteListes& listes, TNetBase* base) : Listes(listes), Base(base) {}
  std::vector<std::uint32_t> Selection() override { return dilSelection(dilGenreMatieres); }
  std::string NomFamille(std::uint32_t matiere) override {
    // Family 0 stands for a subject without a family: it gets an empty name and no lookup.
    const std::uint32_t famille = Listes.Tris.GetServices().FamilleMatiere(matiere);
    return famille != 0 ? brevanor::NomFamille(Base, famille) : std::string();
  }
  void TrierMatieres(bool surColonneImpression) override {
    TrierListeMatieres(Listes.Tris, Listes.Reglages, Base, surColonneImpression ? 1 : 0, false, !surColonneImpression);
  }
  // Selected, extracted, every subject but the empty one.
  std::array<std::uint32_t, 3> Comptes() override {
    // With five subjects, one of them empty, two of the others extracted and three selected, the
    // result is {3, 2, 4}.
    std::array<std::uint32_t, 3> c{static_cast<std::uint32_t>(Selection().size()), 0, 0};
    (void)TMatiere::PourChaque(Base, 0, [&](std::uint32_t, const TypeMatiere& a) {
      // Returning false carries the walk on, here as at the end of the lambda; the total in c[2]
      // depends on no subject stopping it.
      if (TMatiere::EstVide(a)) return false;
      ++c[2];
      if (a.EstExtraite != 0) ++c[1];
      return false;
    });
    return c;
  }

 private:
  TContexteListes& Listes;
  TNetBase* Base;
};

// The family caption of the colour set the display genre shows.
std::string dilTitreFamille(TNetBase* base, std::uint8_t genre) {
  return base != nullptr && base->Contexte() != nullptr ? NomFamilleAffichee(*base->Contexte(), genre, base->GetNumero())
                                                        : std::string();
}

// A print's contents with the services it reads, owned together by the dialog.
class TContenuMatieresKit : private TServicesImpressionListesKit, public TContenuImpressionMatieres {
 public:
  // Affichage is a member, so it is built after the base classes: the contents' constructor may
  // bind the reference but must not call through it.
  TContenuMatieresKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuImpressionMatieres(base, Affichage), BaseKit(base),
        Affichage(listes, base) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
  std::string TitreFamille() override { return dilTitreFamille(BaseKit, dilGenreMatieres); }

 private:
  TNetBase* BaseKit = nullptr;
  TAffichageMatieresImpressionKit Affichage;
};

}  // namespace

// The three links are tested in order, since each is read through the one before. A missing base,
// context or information record counts as no half-board.
bool DemiPensionImpression(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  const TypeInfosBase* infos = InfosBases(*base->Contexte(), base->GetNumero());
  return infos != nullptr && DemiPensionActive(infos->DemiPension);
}

// Each choice constant is also the slot its count goes into, so the three must stay within 0 to 2.
// The count is the length of the very list that would be printed for that choice.
std::array<std::uint32_t, 3> ComptesProfesseursImpression(TGenreListeProfesseurs& genre, IServicesColonnesImprimees& s) {
  std::array<std::uint32_t, 3> c{};
  for (std::int32_t choix : {ChoixSelection, ChoixExtraction, ChoixTous})
    c[static_cast<std::size_t>(choix)] =
        static_cast<std::uint32_t>(ProfesseursAImprimerTriImpression(genre, s, choix).size());
  return c;
}

TServicesImpressionListesKit::TServicesImpressionListesKit(TContexteListes& listes) : Colonnes(listes) {
  // The callback receives the title first, while AfficherMessage takes the text first: the two are
  // swapped on purpose.
  Colonnes.Message = [](const std::string& titre, const std::string& texte) {
    (void)AfficherMessage(false, texte, titre, 3, MDBOk);  // an information: no answer
  };
}

std::vector<std::uint32_t> TSelectionProfesseursKit::Selectionnes() { return dilSelection(dilGenreProfesseurs); }

std::string TitreFamilleAffichee(TNetBase* base, std::uint8_t genre) { return dilTitreFamille(base, genre); }

namespace {

class TContenuProfesseursKit : private TServicesImpressionListesKit,
                               private TGenreProfesseursKit,
                               public TContenuImpressionProfesseurs {
 public:
  // The order of the base classes matters. The counts are worked out while the contents are being
  // constructed and already call GenreKit and Colonnes, so both kits must stand before
  // TContenuImpressionProfesseurs in the base list.
  TContenuProfesseursKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TGenreProfesseursKit(base),
        TContenuImpressionProfesseurs(GenreKit, Colonnes, nullptr, ComptesProfesseursImpression(GenreKit, Colonnes),
                                      DemiPensionImpression(base)),
        BaseKit(base) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
  std::string TitreFamille() override { return dilTitreFamille(BaseKit, dilGenreProfesseurs); }

 private:
  TNetBase* BaseKit;
};

}  // namespace

// Walks from the kit's context to the current display and its work group. Any missing link, or a
// group of another class, ends in 0, which the caller reads as no group.
std::uint8_t TypeGroupeDeTravailAffiche() {
  TGroupesDeTravailApp* groupes = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
  TAffichage* affichage = groupes != nullptr ? groupes->AffichageCourant() : nullptr;
  auto* groupe = affichage != nullptr ? dynamic_cast<TGroupeDeTravailApp*>(affichage->GroupeDeTravail()) : nullptr;
  return groupe != nullptr ? groupe->TypeGroupe : 0;
}

// Besides looking things up, this writes the displayed group's type into the shared catalogue.
// Type 0 leaves the earlier value in place, so a print asked for outside a group keeps the last
// mode. The makers must call it before they read TypeGroupeCourant.
std::pair<TContexteListes*, TNetBase*> ApplicationListesImpression(const char* classe) {
  auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  TContexteListes* listes = application != nullptr ? ContexteListesDe(*application) : nullptr;
  TNetBase* base = application != nullptr ? application->Contexte().BaseCourante() : nullptr;
  if (listes == nullptr || base == nullptr)
    throw std::runtime_error(std::string("fenêtre d'impression sans base ouverte : ") + classe);
  // The printed columns are those of the work group the user is in.
  if (const std::uint8_t type = TypeGroupeDeTravailAffiche(); type != 0) listes->Catalogue.TypeGroupeCourant = type;
  return {listes, base};
}

void EnregistrerDialoguesImpressionListes() {
  EnregistrerClasseFiche(ClasseImpressionMatieres, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(ClasseImpressionMatieres);
    auto contenu = std::make_unique<TContenuMatieresKit>(*listes, base);
    // The reference is taken before contenu is moved, as the order in which call arguments are
    // evaluated is not fixed. It stays valid afterwards: the move hands over the pointer, not the
    // object, and the dialog then owns that object.
    IServicesColonnesImprimees& colonnes = contenu->ServicesColonnes();
    return TFicheImpStructureListe::Creer(DialogueImpressionMatieres, std::move(contenu), colonnes,
                                          listes->Catalogue.TypeGroupeCourant, TexteRienAImprimerMatieres(base), true);
  });
  EnregistrerClasseFiche(ClasseImpressionProfesseurs, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(ClasseImpressionProfesseurs);
    auto contenu = std::make_unique<TContenuProfesseursKit>(*listes, base);
    IServicesColonnesImprimees& colonnes = contenu->ServicesColonnes();
    return TFicheImpStructureListe::Creer(DialogueImpressionProfesseurs, std::move(contenu), colonnes,
                                          listes->Catalogue.TypeGroupeCourant, TexteRienAImprimerProfesseurs(base),
                                          false);
  });
}

void RetirerDialoguesImpressionListes() {
  RetirerClasseFiche(ClasseImpressionMatieres);
  RetirerClasseFiche(ClasseImpressionProfesseurs);
}

// Replaces the earlier maker; an empty function uninstalls it. Dialogs that already have their
// panel keep it.
void InstallerFabriqueImpressionListes(TFabriqueImpressionListes fabrique) {
  fabriqueImpressionListes() = std::move(fabrique);
}
const TFabriqueImpressionListes& FabriqueImpressionListes() { return fabriqueImpressionListes(); }

// Modele is built from *Contenu, so Contenu must stay declared before it in the class, and contenu
// must not be null. A description without a class name takes one of the two standard names
// according to its list.
TFicheImpStructureListe::TFicheImpStructureListe(const TDescriptionDialogueImpression& description,
                                                 std::unique_ptr<IContenuImpressionListe> contenu,
                                                 IServicesColonnesImprimees& services, std::uint8_t mode,
                                                 const std::string& rienAImprimer, bool avecNoirEtBlanc,
                                                 QWidget* owner)
    : TBVSkinFormImpression(owner), Description(description), Contenu(std::move(contenu)),
      Modele(*Contenu, services, description, mode),
      NomFiche(description.Classe != nullptr            ? description.Classe
               : description.Liste == ListeImpMatieres ? ClasseImpressionMatieres
                                                       : ClasseImpressionProfesseurs),
      AvecNoirEtBlanc(avecNoirEtBlanc) {
  MessageImpressionImpossible = rienAImprimer;
}

// The printing side goes first: its panel holds the column manager the steps own.
TFicheImpStructureListe::~TFicheImpStructureListe() {
  // Does nothing if the close event already ran it. From a destructor, OptionsEcrites resolves to
  // this class's empty version, so a derived dialog must have closed earlier for its own options
  // to be written.
  BVSkinFormImpressionClose();
  Sortie.reset();
}

TFicheImpStructureListe* TFicheImpStructureListe::Creer(const TDescriptionDialogueImpression& description,
                                                        std::unique_ptr<IContenuImpressionListe> contenu,
                                                        IServicesColonnesImprimees& services, std::uint8_t mode,
                                                        const std::string& rienAImprimer, bool avecNoirEtBlanc) {
  // The design function must be registered before the window is created. A description carrying
  // its own class name is registered under that name too.
  EnregistrerConstructeurFenetreArrondie(ClasseImpressionMatieres, &TFicheImpStructureListe::Concevoir);
  EnregistrerConstructeurFenetreArrondie(ClasseImpressionProfesseurs, &TFicheImpStructureListe::Concevoir);
  if (description.Classe != nullptr)
    EnregistrerConstructeurFenetreArrondie(description.Classe, &TFicheImpStructureListe::Concevoir);
  return CreerFenetreArrondie<TFicheImpStructureListe>(description, std::move(contenu), services, mode, rienAImprimer,
                                                       avecNoirEtBlanc);
}

void TFicheImpStructureListe::Concevoir(TBVCustomFormArrondie* fenetre) {
  if (auto* f = dynamic_cast<TFicheImpStructureListe*>(fenetre)) f->Dessiner();
}

void TFicheImpStructureListe::Dessiner() {
  // A provisional caption, replaced by the translated title when the dialog is shown.
  SetCaption(QString::fromUtf8("Impression"));
  SetFermer(true);
  setFont(PoliceKit(QStringLiteral("Arial"), 8));
}

bool TFicheImpStructureListe::Afficher() {
  if (Affiche) return Sortie != nullptr;
  // Set before any work, so a missing maker or an error is not retried at the next show; later
  // calls just report whether a panel exists.
  Affiche = true;
  resize(Description.Largeur, Description.Hauteur);
  SetCaption(QString::fromStdString(TraduireOuCle(Description.CleTitreFenetre)));
  const TFabriqueImpressionListes& fabrique = FabriqueImpressionListes();
  if (!fabrique) return false;
  TProprietes* sac = Proprietes;
  // Without a bag from the caller the dialog makes its own. The options then last as long as the
  // dialog and no longer.
  if (sac == nullptr) {
    ProprietesPropres = CreerPossede<TProprietes>();
    sac = ProprietesPropres.get();
  }
  TDemandeImpressionDialogue demande{*this, Modele, *sac, ImprimablePropre};
  Sortie = fabrique(demande);
  if (Sortie == nullptr) return false;
  // The derived dialog adds its printable and controls here, before Modele.Afficher reads the
  // options into them.
  SortiePreparee();
  Sortie->SurBouton([this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); });
  if (AvecNoirEtBlanc) Sortie->SurNoirEtBlanc([this] { Modele.NoirEtBlanc(); });
  Sortie->Panneau()->setGeometry(contentsRect());
  Sortie->Panneau()->show();
  Modele.Afficher(Sortie->Rapport(), Sortie->Imprimante(), PeintreEntete);
  return true;
}

void TFicheImpStructureListe::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  if (!Imprimer(bouton)) return;  // failed or cancelled: the dialog stays open
  // close() leads to closeEvent, which writes the options back.
  ModalResult = 1;
  close();
}

void TFicheImpStructureListe::BVSkinFormImpressionClose() {
  // Runs once, and only if a panel was made. Without one Ferme stays false, as no options were
  // read and none need writing.
  if (Ferme || Sortie == nullptr) return;
  Ferme = true;
  // The model closes first, so that what a derived dialog writes into the bag comes after the
  // report's options.
  Modele.Fermer();
  if (TProprietes* sac = SacOptions()) OptionsEcrites(*sac);
}

TProprietes* TFicheImpStructureListe::SacOptions() const {
  return Proprietes != nullptr ? Proprietes : ProprietesPropres.get();
}

void TFicheImpStructureListe::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  // Without the printing layer the panel stays absent; an error of the printer shows in the
  // kit's box and leaves the dialog without its panel.
  ProtegerGestionnaire([this] { (void)Afficher(); });
}

void TFicheImpStructureListe::closeEvent(QCloseEvent* e) {
  // Done before the base class handles the event, while the panel and the report still exist.
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpStructureListe::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  // A resize can arrive before the panel is made, for instance from the resize in Afficher itself.
  if (Sortie != nullptr) Sortie->Panneau()->setGeometry(contentsRect());
}

}  // namespace brevanor
