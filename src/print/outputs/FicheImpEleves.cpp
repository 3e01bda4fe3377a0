/*
 * Prepares and runs the print dialog of student lists on top of the general list dialog. The
 * contents object passes the caller's column services through but shows a filtered catalogue, and
 * the base dialog, the organiser and the printable work on that view. Once the output is prepared,
 * the printable, the optional e-mail target and the option boxes are attached to it; until then
 * the handlers do nothing. The boxes edit the stored options, while a run applies the target's
 * constraints to them temporarily and restores them afterwards. The data choice is turned into a
 * resource table just before each run.
 */
#include "print/outputs/FicheImpEleves.h"

#include <QShowEvent>

#include "app/windows/Impression.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/framework/LiaisonColonnesImprimees.h"
#include "print/lists/ListesSourcesImp.h"
#include "print/outputs/CibleMailElevesParRessource.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/DestinatairesEmailForme.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/resources/AffichageEleves.h"

namespace brevanor {

namespace {

constexpr TDescriptionDialogueImpression descriptionEleves{ListeImpEleves, 583, 713, "FicImpElevesBarTitreFenetre",
                                                           "FicImpElevesListeDesEleves"};

QString fieTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The counts, the details and the printed table all take their list kind from here, so the numbers
// shown agree with what is printed.
std::int32_t fieGenreListe(bool groupes) { return groupes ? ChoixListeImpGroupes : ChoixListeImpClasses; }

}  // namespace

// The dialog's contents as the list dialog's steps read them (the counts of the data choices,
// no column to prepare: the catalogue is left as it is), and the printed-column services with
// the catalogue seen through the filter of the seven offered columns.
class TFicheImpEleves::TContenu : public IContenuImpressionListe, public IServicesColonnesImprimees {
 public:
  // The view is built over the catalogue of the services, and both are kept by reference: the
  // services must outlive the dialog.
  TContenu(ISourcesRessourcesImp* sources, IServicesColonnesImprimees& services, std::uint8_t mode, bool groupes)
      : Sources(sources), Services(services), Vue(services.Catalogue(), mode), Groupes(groupes) {}

  std::span<const TColonneImpression> ColonnesImpression() override { return {}; }
  // Without sources the three counts are zero. The group flag is read at each call, so the counts
  // follow a change made by SortiePreparee.
  std::array<std::uint32_t, 3> Comptes() override {
    return Sources != nullptr ? ComptesListeSources(*Sources, fieGenreListe(Groupes)) : std::array<std::uint32_t, 3>{};
  }
  void PreparerColonnes(ICatalogueColonnes&, std::uint8_t, bool) override {}
  // No rows come from here: the printable works from the resource table that Executer fills.
  std::vector<TLigneImpression> Lignes(std::int32_t) override { return {}; }

  // Returns the filtered view, not the catalogue of the services; the sort calls below do go to
  // the services, so a sort change reaches the caller's own data.
  ICatalogueColonnes& Catalogue() override { return Vue; }
  std::int32_t ColonneTriImpression(std::uint8_t liste, std::int32_t niveau) override {
    return Services.ColonneTriImpression(liste, niveau);
  }
  void SetColonneTriImpression(std::uint8_t liste, std::int32_t niveau, std::int32_t colonne) override {
    Services.SetColonneTriImpression(liste, niveau, colonne);
  }
  void MarquerTriChange(std::uint8_t liste, std::uint8_t drapeaux) override { Services.MarquerTriChange(liste, drapeaux); }
  std::int32_t NumeroColonne(std::uint8_t liste, std::string_view identifiant) override {
    return Services.NumeroColonne(liste, identifiant);
  }
  std::string IdentifiantColonne(std::uint8_t liste, std::int32_t numero) override {
    return Services.IdentifiantColonne(liste, numero);
  }
  void Informer(const std::string& titre, const std::string& texte) override { Services.Informer(titre, texte); }
  // The option shown by an option column: as the services say, else the rank the student
  // display gives that column.
  bool OptionColonneEleve(std::string_view identifiant, std::int32_t& option) override {
    // The services answer first; the display table is searched only when they do not know the
    // column.
    if (Services.OptionColonneEleve(identifiant, option)) return true;
    for (const auto& c : ColonnesAffichageEleves)
      if (identifiant == c.Identifiant && TRangsOptions::EstColonneOption(c.Code)) {
        const std::uint8_t rang = EtatAffichageEleves().Rangs.RangOptionColonne(c.Code);
        // Rank 0 means that the column shows no option: the answer is false and the output
        // argument stays untouched. A rank of 2 sets it to 2 and answers true.
        if (rang == 0) return false;
        option = rang;
        return true;
      }
    return false;
  }

  ISourcesRessourcesImp* Sources;
  IServicesColonnesImprimees& Services;
  TCatalogueColonnesElevesParRessource Vue;
  bool Groupes;
};

// Without column services the dialog has nothing to print: its own empty services stand in.
namespace {
struct TServicesVidesEleves : IServicesColonnesImprimees {
  TCatalogueColonnesMemoire Vide;
  ICatalogueColonnes& Catalogue() override { return Vide; }
  std::int32_t ColonneTriImpression(std::uint8_t, std::int32_t) override { return 0; }
  void SetColonneTriImpression(std::uint8_t, std::int32_t, std::int32_t) override {}
  void MarquerTriChange(std::uint8_t, std::uint8_t) override {}
  std::int32_t NumeroColonne(std::uint8_t, std::string_view) override { return 0; }
  std::string IdentifiantColonne(std::uint8_t, std::int32_t) override { return {}; }
  void Informer(const std::string&, const std::string&) override {}
};
// One static instance serves every dialog opened without services. It lasts until the program
// ends, so the reference kept by the contents stays valid.
IServicesColonnesImprimees& fieServicesVides() {
  static TServicesVidesEleves vides;
  return vides;
}

// An empty text means that printing is possible. Missing sources or a third count of 0 give the
// refusal: counts of {0, 0, 0} refuse, {1, 4, 12} do not. This is computed at construction, with
// the group flag of the environment.
std::string fieRefus(ISourcesRessourcesImp* sources, bool groupes) {
  const bool rien = sources == nullptr || ComptesListeSources(*sources, fieGenreListe(groupes))[2] == 0;
  return rien ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : std::string();
}
}  // namespace

// The move here is only a cast, because the private constructors take references. The fields read
// for the contents are therefore still intact, whatever order the arguments are evaluated in; the
// environment is really moved only when the member is built.
TFicheImpEleves::TFicheImpEleves(TEnvironnementFicheEleves environnement, QWidget* owner)
    : TFicheImpEleves(std::move(environnement),
                      std::make_unique<TContenu>(
                          environnement.Sources,
                          environnement.Colonnes != nullptr ? *environnement.Colonnes : fieServicesVides(),
                          environnement.Mode, environnement.ImprimeGroupes),
                      owner) {}

// The base dialog owns the contents; this one keeps their own interface.
TFicheImpEleves::TFicheImpEleves(TEnvironnementFicheEleves&& environnement, std::unique_ptr<TContenu>&& contenu,
                                 QWidget* owner)
    : TFicheImpEleves(std::move(environnement), contenu.get(), std::move(contenu), owner) {}

// The raw pointer was taken earlier because the base receives the same object twice: as contents
// that it owns and as column services. The base arguments read the environment before the member
// takes it over, and Groupes is then read from the member, since the parameter has been emptied by
// that time.
TFicheImpEleves::TFicheImpEleves(TEnvironnementFicheEleves&& environnement, TContenu* brut,
                                 std::unique_ptr<TContenu>&& contenu, QWidget* owner)
    : TFicheImpStructureListe(descriptionEleves, std::unique_ptr<IContenuImpressionListe>(std::move(contenu)), *brut,
                              environnement.Mode, fieRefus(environnement.Sources, environnement.ImprimeGroupes), false,
                              owner),
      Environnement(std::move(environnement)), Contenu(brut), Groupes(Environnement.ImprimeGroupes) {
  ImprimablePropre = true;
}

// The options are written while this dialog still answers for its own.
TFicheImpEleves::~TFicheImpEleves() { BVSkinFormImpressionClose(); }

// The design registered for this class name is that of the base list dialog, and it is registered
// before the window is created.
TFicheImpEleves* TFicheImpEleves::Creer(TEnvironnementFicheEleves environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpEleves, &TFicheImpStructureListe::Concevoir);
  return CreerFenetreArrondie<TFicheImpEleves>(std::move(environnement));
}

// Gives null when the output is missing or of another kind; the callers test for it.
TImpressionDialogueListeZOK* TFicheImpEleves::SortieZOK() const {
  return dynamic_cast<TImpressionDialogueListeZOK*>(Impression());
}

// Leaving early keeps Eleves null, which the box handlers and Executer test before doing anything.
void TFicheImpEleves::SortiePreparee() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr) return;
  // A definition can only switch groups on: a dialog opened for groups stays so even if its
  // definition has no such part. The contents get the same value so that their counts match.
  if (TDefFormImpression* d = DefinitionDeFiche(*this)) Groupes = Groupes || d->ContientPartie("GROUPE");
  Contenu->Groupes = Groupes;
  TBVSkinImprimanteListe& panneau = z->Forme();
  TPanneauReglagesImpression& modele = panneau.Modele();
  // 1. The panel: font sizes 2 to 20, one PDF per resource offered, the detail of the choices.
  panneau.SetTailleFontMin(2);
  panneau.SetTailleFontMax(20);
  panneau.AffichagePDFUnDocumentParRessource = true;
  panneau.B_DetailRessources = true;
  // 2. The printable over the organiser and the filtered catalogue, and the e-mail target.
  Liste = std::make_unique<TListeParametrableOrganisateur>(z->Organisateur().Modele());
  Eleves = brevanor::Creer<TImprimableElevesParRessource>(z->RapportListe(), Environnement.Base, *Liste,
                                                          Contenu->Vue, Environnement.Mode);
  // Without a sender Email stays null, so no e-mail header is built below and Executer never takes
  // the e-mail path.
  if (Environnement.Envoi != nullptr) {
    auto email = CreerPossede<TCibleMailImprimanteElevesParRessource>(&z->RapportListe(), z->Services().Imprimante);
    // The raw pointer is kept, and the address of the options taken, before ownership passes to
    // the panel: the local pointer is empty after the move.
    Email = email.get();
    Email->EnvoiEmploi = Environnement.Envoi;
    AdressesEmail = std::make_unique<TAdressesEmailEmploiBase>(Environnement.Base);
    TOptionsCibleEmail* options = &Email->GetOptionsEmail();
    z->RapportListe().AssocierImprimanteListe(modele, std::move(email), options);
    if (TCibleRapport* i = modele.Cibles.GetCible(CibleImpImprimante)) Email->SetOptionsImprimante(*i);
    // 3. The e-mail defaults, before the saved options are read.
    TextesEmailElevesParRessource(Email->OptionsEmailEmploi());
  }
  // 4. The detail of each data choice.
  if (Environnement.Sources != nullptr) {
    // One count over the sources serves the three detail texts, one for each data choice.
    TNombresParChoix nombres{};
    TListeRessourcesImp::CompterRessources(*Environnement.Sources, fieGenreListe(Groupes), true, nombres);
    std::array<std::string, 3> details;
    for (std::uint8_t c = 0; c < 3; ++c)
      TListeRessourcesImp::TexteDetail(nombres, c, details[c], "   ", fieGenreListe(Groupes));
    panneau.SetDetails(details[0], details[1], details[2], 7);
  }
  // 5. The options box.
  GroupBoxOptions = new TBVSkinGroupBox();
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  GroupBoxOptions->SetCaption(" " + fieTexte("FicImpElevesOptions") + " ");
  GroupBoxOptions->setGeometry(8, 8, 520, 84);
  // The click callback holds its own copy of the action, because this helper is gone once the
  // preparation ends while the boxes live on.
  const auto caseOption = [this](const char* nom, const char* cle, int y, std::function<void()> clic) {
    auto* c = new TBVSkinCheckBox(GroupBoxOptions);
    c->setObjectName(QString::fromLatin1(nom));
    c->SetCaption(fieTexte(cle));
    c->setGeometry(12, y, 496, 18);
    c->OnClick = [clic = std::move(clic)](QWidget*) { clic(); };
    return c;
  };
  // The rows are 20 apart, at 18, 38 and 58; the last one ends at 58 + 18 = 76, inside the box
  // height of 84.
  UnTableauParClasse = caseOption("UnTableauParClasse",
                                  Groupes ? "FicImpElevesUnTableauParGroupe" : "FicImpElevesUnTableauParClasse", 18,
                                  [this] { UnTableauParClasseClick(); });
  UnTableauParPage = caseOption("UnTableauParPage", "FicImpElevesUnTableauParPage", 38, [this] { UnTableauParPageClick(); });
  CheckBoxAvecNomPartition = caseOption("CheckBoxAvecNomPartition", "FicImpElevesAvecNomPartition", 58,
                                        [this] { CheckBoxAvecNomPartitionClick(); });
  panneau.PlacerDansOptions(GroupBoxOptions);
  panneau.Options_Affichage = true;
  // 6. The e-mail header: the class-group-part tag for both kinds of recipients.
  if (Email != nullptr) {
    EnTeteEmail = new TFrameEnTeteEmail();
    EnTeteEmail->setObjectName(QStringLiteral("FrameEnTeteEmail"));
    EnTeteEmail->Modele.LibelleAjuster = TraduireOuCle("FicImpElevesEmailAjuster");
    EnTeteEmail->Modele.LibelleImage = TraduireOuCle("FicImpElevesEmailImage");
    // A tag is a bit in an eight-bit mask, so its number must stay below 8: number 3 would give 1
    // << 3 = 8.
    const auto balise = static_cast<std::uint8_t>(1u << baliseNomClasseGroupePartie);
    EnTeteEmail->Modele.Balises = {0, 0, balise, balise};
    // The model is tied to the target's options before the saved values are read, and the frame is
    // initialised last, when both are in place. With no bag, the default texts set above remain.
    EnTeteEmail->Modele.SetOptionsEmail(&Email->OptionsEmailEmploi());
    if (TProprietes* sac = SacOptions()) EnTeteEmail->Modele.LireProprietes(*sac);
    EnTeteEmail->Initialiser();
    panneau.PlacerDansParametresEmail(EnTeteEmail);
  }
  // 7. The target rule on every change of target or of the PDF's options.
  modele.ChangeCibleOnClick = [this] { ActualiserCases(); };
  modele.OptionsPDFOnClick = [this] { ActualiserCases(); };
}

// The base show goes first. The flag is set only once the printable exists, so a show that comes
// too early does not use up the single refresh.
void TFicheImpEleves::showEvent(QShowEvent* e) {
  TFicheImpStructureListe::showEvent(e);
  if (CasesPretes || Eleves == nullptr) return;
  CasesPretes = true;
  // The saved options are read now: the boxes show them.
  ProtegerGestionnaire([this] { ActualiserCases(); });
}

// The first two boxes show what the target rule allows, which can differ from the stored options.
// The third shows its stored option as it is and takes only its enabled state from the rule.
void TFicheImpEleves::ActualiserCases() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr || Eleves == nullptr || UnTableauParClasse == nullptr) return;
  const TPanneauReglagesImpression& modele = z->Forme().Modele();
  const TOptionsCiblePDF* pdf = modele.OptionsDuPDF();
  const TEtatCasesElevesParRessource etat =
      EtatCasesElevesParRessource(static_cast<std::uint8_t>(modele.NumeroCible()),
                                  pdf != nullptr && pdf->UnDocumentParRessource, Eleves->GetOptionsEleves());
  UnTableauParClasse->SetCoche(etat.UnTableauParClasse);
  UnTableauParClasse->setEnabled(etat.UnTableauParClasseActive);
  UnTableauParPage->SetCoche(etat.UnTableauParPage);
  UnTableauParPage->setEnabled(etat.UnTableauParPageActive);
  CheckBoxAvecNomPartition->SetCoche(Eleves->GetOptionsEleves().AvecNomPartition);
  CheckBoxAvecNomPartition->setEnabled(etat.AvecNomPartitionActive);
}

// A disabled box shows a value imposed by the rule, not a choice. Storing it would lose the user's
// setting: an imposed tick over a stored false would remain after going back to another target.
void TFicheImpEleves::UnTableauParClasseClick() {
  if (Eleves == nullptr || !UnTableauParClasse->isEnabled()) return;
  Eleves->GetOptionsEleves().UneListeParRessource = UnTableauParClasse->Checked();
  // The rule takes the stored options as input, so this change can alter the state of the other
  // boxes.
  ActualiserCases();
}

void TFicheImpEleves::UnTableauParPageClick() {
  if (Eleves == nullptr || !UnTableauParPage->isEnabled()) return;
  Eleves->GetOptionsEleves().AutoriserSautPageAnticipe = UnTableauParPage->Checked();
}

// No test of the enabled state is needed to protect the option: this box always shows the stored
// value, never an imposed one.
void TFicheImpEleves::CheckBoxAvecNomPartitionClick() {
  if (Eleves != nullptr) Eleves->GetOptionsEleves().AvecNomPartition = CheckBoxAvecNomPartition->Checked();
}

// Gives an empty table without sources, and a choice outside the known range counts as
// ChoixImpTout.
TTableRessourcesImp TFicheImpEleves::RessourcesAImprimer(std::int32_t choix) {
  TTableRessourcesImp r;
  if (Environnement.Sources == nullptr) return r;
  const std::uint8_t c = choix >= ChoixImpSelection && choix <= ChoixImpTout ? static_cast<std::uint8_t>(choix)
                                                                              : static_cast<std::uint8_t>(ChoixImpTout);
  TTableRessourcesImp table(16);
  TListeRessourcesImp::RemplirTable(*Environnement.Sources, fieGenreListe(Groupes), c, &table);
  for (std::int32_t i = 0; i < table.Nombre(); ++i) {
    const std::uint8_t g = table.GetGenre(i);
    // The filled table can hold other kinds, which are dropped without changing the order. For
    // classes, a table of class, group, part gives class, part; for groups, the same table gives
    // only the group.
    const bool garde = Groupes ? g == GenreImpGroupe : (g == GenreImpClasse || g == GenreImpPartie);
    if (garde) r.Ajouter(table.GetNumero(i), g);
  }
  return r;
}

// By the time an exception arrives here the guard in Executer has already restored the options.
// The handler must run inside the catch, where the exception is still current; the bare throw
// passes an unhandled one on unchanged.
bool TFicheImpEleves::Imprimer(std::int32_t bouton) {
  try {
    return Executer(bouton);
  } catch (...) {
    // The framework's print errors are said (nothing to print, no room); any other passes on.
    if (!TGestionnaireExceptionImpression().Traiter([](const std::string& texte, const std::string& titre) {
          (void)AfficherMessage(false, texte, titre, 0, MDBOk);  // a notice: no answer
        }))
      throw;
    return false;
  }
}

bool TFicheImpEleves::Executer(std::int32_t bouton) {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr || Eleves == nullptr) return false;
  TRapportOldListeZOK& rapport = z->RapportListe();
  TPanneauReglagesImpression& panneau = z->Forme().Modele();
  const std::uint8_t cible = static_cast<std::uint8_t>(panneau.NumeroCible());
  // Both conditions count: the e-mail steps below use the target object, which exists only when a
  // sender was given.
  const bool email = Email != nullptr && cible == CibleImpEmail;
  const TOptionsCiblePDF* pdf = panneau.OptionsDuPDF();
  // The options as the target forces them, for this run only; the resources, the confirmation
  // and the wait box given back on every path.
  TOptionsElevesParRessource& options = Eleves->GetOptionsEleves();
  // The two options are copied before the rule changes them. If false is stored and the rule
  // imposes true, the run prints with true and the destructor writes false back; a copy taken
  // after the rule would make the imposed value permanent.
  struct TGarde {
    TRapportOldListeZOK& Rapport;
    TImprimableElevesParRessource& Eleves;
    bool Une, Saut;
    ~TGarde() {
      Eleves.GetOptionsEleves().UneListeParRessource = Une;
      Eleves.GetOptionsEleves().AutoriserSautPageAnticipe = Saut;
      // Emptied because each run adds its table to this one: resources left over would be printed
      // again next time.
      Eleves.Ressources.Vider();
      // The confirmation belongs to an e-mail run; left in place, it would ask for recipients on a
      // later run to another target.
      Rapport.SetDialogueConfirmation({});
      Rapport.TerminerTraitement();
    }
  } garde{rapport, *Eleves, options.UneListeParRessource, options.AutoriserSautPageAnticipe};
  rapport.DebuterTraitement();
  AppliquerRegleCibleElevesParRessource(cible, pdf != nullptr && pdf->UnDocumentParRessource, options);
  // The option ranks and the sort of the student display, the resources of the data choice.
  const TEtatAffichageEleves& affichage = EtatAffichageEleves();
  options.Rangs = affichage.Rangs;
  // A sort column of 0 means that the display has none, and the list is then sorted on
  // ColEleveNom.
  Eleves->ColonneTri = affichage.ColonneTri != 0 ? affichage.ColonneTri : ColEleveNom;
  Eleves->ImprimeGroupes = Groupes;
  Eleves->Ressources.AjouterTable(RessourcesAImprimer(panneau.ChoixDonnees()));
  if (email) {
    TOptionsCibleEmailZOK& o = Email->OptionsEmailEmploi();
    // The teachers are matched to the resources of this run, so the table must have been filled
    // just before.
    AssocierProfesseursElevesParRessource(Environnement.Base, Eleves->Ressources, o);
    // The target borrows the address list, which the dialog keeps alive. The printer target is
    // looked up again at each run rather than remembered.
    Email->Adresses = AdressesEmail.get();
    Email->Dossier = Environnement.DossierPiecesJointes;
    Email->Imprimante = panneau.Cibles.GetCible(CibleImpImprimante);
    Email->AfficherBilan = Environnement.AfficherBilan ? Environnement.AfficherBilan : [this](const TBilanEmailCours& b) {
      (void)AfficherMessageSkin(false, TexteBilanEmail(b), "", 0, MDBOk, this, 0, 0, 0, true);
    };
    // The caller's own dialog has priority over the kit's, and the answer of either one goes back
    // to the report. The options are captured by reference, so the recipients chosen are written
    // straight into those used for sending.
    rapport.SetDialogueConfirmation([this, &o] {
      if (Environnement.ChoisirDestinataires) return Environnement.ChoisirDestinataires(o);
      TModeleDestinatairesEmail destinataires(o, true, true);
      return ExecuterDestinatairesEmail(destinataires, this);
    });
  }
  return rapport.Lancer(bouton == 1);
}

// The header exists only when there is an e-mail target, so without a sender nothing is added to
// the bag. Its values are the ones that SortiePreparee reads back at the next opening.
void TFicheImpEleves::OptionsEcrites(TProprietes& sac) {
  if (EnTeteEmail != nullptr && EnTeteEmail->Modele.Options() != nullptr) EnTeteEmail->Modele.EcrireProprietes(sac);
}

}  // namespace brevanor
