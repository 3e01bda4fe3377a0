/*
 * Runs the dialogs that print the course lists of teachers, classes or groups, and the e-mail
 * target that sends teachers their lists as PDF attachments. The first showing builds the report,
 * its printable and the settings panel, reads the saved options and lays out the controls. A panel
 * button then gathers the chosen resources and either prints them on the selected target or hands
 * the run to the e-mail target. That target works with the dialog's own report, switching it to
 * the PDF target for the attachments and then giving the former target back. Closing or destroying
 * the dialog writes the options once, while the report still exists.
 */
#include "print/outputs/FicheImpRessourceCours.h"

#include <QBuffer>
#include <QFile>
#include <QShowEvent>
#include <filesystem>

#include "kernel/Traduire.h"
#include "platform/Courrier.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/windows/Messages.h"
#include "print/lists/ListesSourcesImp.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/DestinatairesEmailForme.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleMailImprimanteProfCours, TCibleRapportMailImprimante)

namespace {

QString ficTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The target of a pass, the report's own given back after it.
struct TGardeCibleCours {
  // Neither the report nor the target is owned here, so both must outlive the guard. Restoring
  // from the destructor covers exceptions as well as the normal end of a pass.
  TRapport& Rapport;
  TCibleRapport* Cible;
  std::uint8_t Numero;
  ~TGardeCibleCours() { Rapport.SetCible(Cible, Numero); }
};

}  // namespace

// ---- The e-mail target

bool TCibleMailImprimanteProfCours::Executer() {
  // The result of the cast is tested after Terminer, so the run in progress is ended even when the
  // target then gives up because the report is of another type or because Imprimable or Source was
  // not set.
  auto* rapport = dynamic_cast<TRapportOldListeZOK*>(Rapport);
  Rapport->Terminer();
  if (rapport == nullptr || Imprimable == nullptr || Source == nullptr) return false;
  // Without a folder of its own the run writes its attachments in a private folder of the
  // system's temporary folder, removed once the messages are sent; the folder given back after.
  std::optional<platform::TDossierPriveCourrier> prive;
  // The first member binds to the field itself and the second copies its value before it is
  // changed. Being declared after prive, the guard is destroyed first: the field has its old value
  // again by the time the private folder goes away.
  struct TGardeDossier {
    std::string& Dossier;
    std::string Donne;
    ~TGardeDossier() { Dossier = Donne; }
  } gardeDossier{DossierPiecesJointes, DossierPiecesJointes};
  if (DossierPiecesJointes.empty()) {
    prive.emplace(std::filesystem::path(), "brevanor-listes-cours");
    // A private folder that could not be made ends the run here, before any message or paper list
    // is started.
    if (!prive->Valide()) return false;
    DossierPiecesJointes = prive->Chemin().string();
  }
  // Lets the sending code ask for attachments through an interface while the work stays in
  // GenererPiecesJointes. It keeps a reference to this target and lives on the stack, so it serves
  // for the duration of this call.
  struct TPieces : IPiecesJointesCours {
    TCibleMailImprimanteProfCours& Cible;
    explicit TPieces(TCibleMailImprimanteProfCours& c) : Cible(c) {}
    std::map<std::uint32_t, std::vector<std::string>> Generer(const std::vector<std::uint32_t>& r) override {
      return Cible.GenererPiecesJointes(r);
    }
  } pieces(*this);
  TEnvironnementEmailCours e;
  e.Envoi = EnvoiCours;
  e.Pieces = &pieces;
  e.AfficherBilan = AfficherBilan;
  // The paper lists: the lists of those teachers laid out on the printer target and printed.
  e.ImprimerPapier = [this, rapport](const std::vector<std::uint32_t>& professeurs) {
    // Unlike the attachments, the paper lists follow the user's page choice and carry no forced
    // page or header setting.
    TDemandeFicheCours d;
    d.UnePageParRessource = UnePageParRessource;
    d.Patience = false;
    return ImprimerCopiesPapierEmail(*rapport, Imprimante, 1, [&](std::size_t) {
      PaginerCoursRessources(*rapport, *Imprimable, *Source, professeurs, d);
    });
  };
  // Runs the whole exchange synchronously: e holds pointers and references to locals of this
  // method, which must stay alive until the call returns. Bilan is filled for the caller to read
  // afterwards.
  return EnvoyerCoursProfesseurs(Professeurs, OptionsCours(), e, &Bilan);
}

// Switches the report to the PDF target, lays the teachers out with one document per resource,
// then writes the documents to files and pairs them with their teachers by name. A teacher without
// a written file has no entry in the result, and missing settings give an empty map.
std::map<std::uint32_t, std::vector<std::string>> TCibleMailImprimanteProfCours::GenererPiecesJointes(
    const std::vector<std::uint32_t>& professeurs) {
  std::map<std::uint32_t, std::vector<std::string>> fichiers;
  auto* rapport = dynamic_cast<TRapportOldListeZOK*>(Rapport);
  if (rapport == nullptr || PDF == nullptr || Imprimable == nullptr || Source == nullptr) return fichiers;
  namespace fs = std::filesystem;
  std::error_code erreur;
  // A folder of its own inside the one given (the run's private folder when none was given),
  // emptied of the last run's files.
  if (DossierPiecesJointes.empty()) return fichiers;
  // The fixed subfolder matters because the next step deletes recursively: it confines the
  // deletion to this target's own files and leaves the rest of the given folder alone.
  const fs::path dossier = fs::path(DossierPiecesJointes) / "brevanor-listes-cours";
  // Both calls report through the error code instead of throwing. If the folder cannot be created,
  // opening the files below fails and the result simply lacks them.
  fs::remove_all(dossier, erreur);
  fs::create_directories(dossier, erreur);
  // Taken before SetCible changes the target, so that the guard records the one the report had
  // when the pass began.
  TGardeCibleCours garde{*rapport, rapport->GetCible(), rapport->NumeroCible()};
  const bool unDocument = PDF->OptionsPDF().UnDocumentParRessource;
  struct TGardePDF {
    TCibleRapportPDF& Cible;
    bool Valeur;
    ~TGardePDF() { Cible.OptionsPDF().UnDocumentParRessource = Valeur; }
  } gardePDF{*PDF, unDocument};
  // The pairing below needs separate documents per teacher, whatever the user chose for ordinary
  // PDF printing. The guard above puts the user's choice back, including when the layout throws.
  PDF->OptionsPDF().UnDocumentParRessource = true;
  rapport->SetCible(PDF, CibleImpPDF);
  TDemandeFicheCours d;
  d.ForcerUnePage = true;
  d.AvecEntete = true;
  d.Patience = false;
  try {
    PaginerCoursRessources(*rapport, *Imprimable, *Source, professeurs, d);
    // The documents follow the teachers that had lines, in order.
    std::size_t suivant = 0;
    // Both sequences are walked forward together. With teachers A, B, C and no lines for B, the
    // documents are A and C: document 0 matches k = 0, then the search restarts at 1, passes B and
    // stops at k = 2.
    for (std::int32_t i = 0; i < PDF->Documents.NombreDocuments(); ++i) {
      const std::string& nom = PDF->Documents.GetNomDocument(i);
      std::size_t k = suivant;
      while (k < professeurs.size() && NomDocumentImp(Imprimable->NomRessource(professeurs[k])) != nom) ++k;
      // A document whose name matches no remaining teacher is skipped without moving suivant, so
      // the documents after it can still find theirs.
      if (k == professeurs.size()) continue;
      // Restarting after the match gives two teachers of the same name, when both have a document,
      // one document each instead of both to the first.
      suivant = k + 1;
      const std::string chemin = CheminPieceJointeImp(dossier.string(), nom, ".pdf");
      if (chemin.empty()) continue;
      QFile fichier(QString::fromStdString(chemin));
      if (!fichier.open(QIODevice::WriteOnly)) continue;
      // The path is recorded after a successful write, so a document that failed to render is not
      // announced as an attachment.
      if (PDF->EcrireDocument(i, fichier)) fichiers[professeurs[k]].push_back(chemin);
    }
  } catch (...) {
    // The report is ended here while the PDF target is still attached; the two guards restore the
    // target and the option afterwards, as the exception leaves the method.
    rapport->Terminer();
    throw;
  }
  rapport->Terminer();
  return fichiers;
}

// ---- The dialog

TFicheImpRessourceCours::TFicheImpRessourceCours(const TDeclarationFicheCours& declaration,
                                                 TEnvironnementFicheCours environnement, QWidget* owner)
    : TBVSkinFormImpression(owner), Declaration(declaration), Environnement(std::move(environnement)) {
  // The refusal text is worked out at construction, from the declaration and the base, before
  // anything of the report exists.
  MessageImpressionImpossible = TexteRefusFicheCours(Declaration, Environnement.Base);
}

// Saving comes first because it reads the report and the e-mail header. If closeEvent has already
// saved, the call does nothing.
TFicheImpRessourceCours::~TFicheImpRessourceCours() {
  BVSkinFormImpressionClose();
  // The panel's targets go with the panel; the report first, while they still stand.
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->Modele().Rapport = nullptr;
  RapportCours.reset();
}

// Registers the set-up function under the declaration's class name before creating the window, so
// that the creation can find it. The caption given there is provisional: FormShow replaces it with
// the translated title.
TFicheImpRessourceCours* TFicheImpRessourceCours::Creer(const TDeclarationFicheCours& declaration,
                                                        TEnvironnementFicheCours environnement) {
  EnregistrerConstructeurFenetreArrondie(declaration.ClasseDialogue, [](TBVCustomFormArrondie* f) {
    f->SetCaption(QString::fromUtf8("Impression"));
    f->SetFermer(true);
    f->setFont(PoliceKit(QStringLiteral("Arial"), 8));
  });
  return CreerFenetreArrondie<TFicheImpRessourceCours>(declaration, std::move(environnement));
}

// For teachers the period is named subject to the base having several periods, while the other two
// lists pass true in that place. The user's check box is passed along in both cases.
std::string TFicheImpRessourceCours::PeriodeTitre() const {
  if (Declaration.Genre == GenreImpProfesseur)
    return NomPeriodeTitreCours(Environnement.PlusieursPeriodes, Options.PeriodeDansLeTitre, Environnement.Periode);
  // The class and group lists name the period whenever the base has calendars.
  return NomPeriodeTitreCours(true, Options.PeriodeDansLeTitre, Environnement.Periode);
}

// Builds the dialog on its first showing. The order counts: the panel and report come before the
// targets, the targets before the saved options, and the options before the controls that display
// them.
void TFicheImpRessourceCours::FormShow() {
  if (Affiche) return;
  // Set before the work starts, so a further show event arriving meanwhile does not build a second
  // panel and report.
  Affiche = true;
  const TEnvironnementImpressionListes& ei = Environnement.Impression;
  TZoKPrinter& imprimante = ei.Imprimante != nullptr ? *ei.Imprimante : ImprimanteZoK();
  ServicesRapport = std::make_unique<TServicesRapportListeZOK>(imprimante, ei.Communes,
                                                               ei.Preferences ? ei.Preferences() : TPreferencesImpression{});
  ServicesRapport->Proprietaire = this;
  if (ei.PreparerServices) ei.PreparerServices(*ServicesRapport);
  // 1. The panel, the report and its printable.
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->SetTailleFontMin(5);
  QRVCLImprimante1->SetTailleFontMax(20);
  QRVCLImprimante1->AffichagePDFUnDocumentParRessource = Declaration.UnDocumentParRessource;
  // The class and group lists show the detail of their choices (classes and parts, groups and
  // components).
  QRVCLImprimante1->B_DetailRessources = Declaration.Genre != GenreImpProfesseur;
  QRVCLImprimante1->Charger();
  // Static, so that the fallback context stays alive for as long as a report could refer to it.
  static TContexteImpression contexteVide;
  RapportCours = CreerPossede<TRapportOldListeZOK>(ei.Contexte != nullptr ? *ei.Contexte : contexteVide,
                                                   ei.TextesEnTete ? ei.TextesEnTete() : TTextesEnTeteRapport{},
                                                   *ServicesRapport);
  if (Declaration.Genre == GenreImpProfesseur) ImprimableCours = brevanor::Creer<TImprimableCoursProfesseurs>(*RapportCours);
  else if (Declaration.Genre == GenreImpGroupe) ImprimableCours = brevanor::Creer<TImprimableCoursGroupes>(*RapportCours);
  else ImprimableCours = brevanor::Creer<TImprimableCoursClasses>(*RapportCours);
  ImprimableCours->Noms = Environnement.Noms;
  // Changes to the number of copies made through the services are shown on the panel.
  ServicesRapport->SurCopies = [this](std::int32_t copies) { QRVCLImprimante1->SetNombreCopies(copies); };
  TPanneauReglagesImpression& panneau = QRVCLImprimante1->Modele();
  if (Declaration.AvecEmail) {
    auto email = CreerPossede<TCibleMailImprimanteProfCours>(RapportCours.get(), imprimante);
    Email = email.get();
    Email->EnvoiCours = Environnement.Envoi;
    // The raw pointer and the options address are both taken before the target is moved into the
    // panel, since email is empty after the move.
    TOptionsCibleEmail* options = &email->GetOptionsEmail();
    RapportCours->AssocierImprimanteListe(panneau, std::move(email), options);
    // This can be done after the association at the earliest, because the printer target is looked
    // up among the panel's targets.
    if (TCibleRapport* i = panneau.Cibles.GetCible(CibleImpImprimante)) Email->SetOptionsImprimante(*i);
  } else {
    RapportCours->AssocierImprimanteListe(panneau);
  }
  // 2. The title and the saved options (the e-mail defaults first).
  RapportCours->GetOptionsListe().AvecTitre = true;
  RapportCours->GetOptionsListe().Titre = "Liste des cours";
  if (Email != nullptr) TextesEmailCoursParDefaut(Email->OptionsCours());
  TProprietes* sac = Proprietes;
  // Without a bag from outside the dialog makes one of its own, so that reading and, later,
  // writing have somewhere to go. Those options last as long as the dialog.
  if (sac == nullptr) {
    ProprietesPropres = CreerPossede<TProprietes>();
    sac = ProprietesPropres.get();
  }
  RapportCours->LireOptions(*sac);
  Options = LireOptionsFicheCours(sac);
  // 3. The size and the options box.
  const bool periodes = Environnement.PlusieursPeriodes;
  // Several periods add a second check box, hence the 20 extra pixels here and on the group box.
  // That box grows from 43 to 63, which holds the second check box ending at 38 + 18 = 56.
  resize(Declaration.Largeur, Declaration.Hauteur + (periodes ? 20 : 0));
  SetCaption(ficTexte(Declaration.CleTitreFenetre));
  GroupBoxOptions = new TBVSkinGroupBox();
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  GroupBoxOptions->SetCaption(" " + ficTexte("FicImpCoursDeRessourceOptions") + " ");
  GroupBoxOptions->setGeometry(8, 8, 500, 43 + (periodes ? 20 : 0));
  UnePageParRessource = new TBVSkinCheckBox(GroupBoxOptions);
  UnePageParRessource->setObjectName(QStringLiteral("UnePageParRessource"));
  UnePageParRessource->SetCaption(ficTexte("FicImpCoursDeRessourceUnePageParRessource"));
  UnePageParRessource->setGeometry(12, 18, 476, 18);
  UnePageParRessource->SetCoche(Options.UnePageParRessource);
  UnePageParRessource->OnClick = [this](QWidget*) { Options.UnePageParRessource = UnePageParRessource->Checked(); };
  CheckBoxPeriodeDansLeTitre = new TBVSkinCheckBox(GroupBoxOptions);
  CheckBoxPeriodeDansLeTitre->setObjectName(QStringLiteral("CheckBoxPeriodeDansLeTitre"));
  CheckBoxPeriodeDansLeTitre->SetCaption(ficTexte("FicImpCoursDeRessourceAjouterNomPeriode"));
  CheckBoxPeriodeDansLeTitre->setGeometry(12, 38, 476, 18);
  CheckBoxPeriodeDansLeTitre->SetCoche(Options.PeriodeDansLeTitre);
  CheckBoxPeriodeDansLeTitre->OnClick = [this](QWidget*) {
    Options.PeriodeDansLeTitre = CheckBoxPeriodeDansLeTitre->Checked();
  };
  CheckBoxPeriodeDansLeTitre->setVisible(periodes);
  QRVCLImprimante1->PlacerDansOptions(GroupBoxOptions);
  QRVCLImprimante1->Options_Affichage = true;
  // 4. The panel fills the dialog.
  QRVCLImprimante1->setGeometry(contentsRect());
  QRVCLImprimante1->show();
  // 5. The counts of the data choices and their detail.
  if (Environnement.Sources != nullptr) {
    const std::int32_t genreListe = Declaration.Genre == GenreImpProfesseur ? ChoixListeImpProfesseurs
                                    : Declaration.Genre == GenreImpGroupe   ? ChoixListeImpGroupes
                                                                            : ChoixListeImpClasses;
    // The three counts come in the order selection, extraction, everything, which is also the
    // numbering of the data choices used by Elements.
    const std::array<std::uint32_t, 3> n = ComptesListeSources(*Environnement.Sources, genreListe);
    QRVCLImprimante1->SetNombreSelection(static_cast<std::int32_t>(n[0]), true);
    QRVCLImprimante1->SetNombreExtraction(static_cast<std::int32_t>(n[1]), true);
    QRVCLImprimante1->SetNombreTout(static_cast<std::int32_t>(n[2]), true);
    if (genreListe != ChoixListeImpProfesseurs) {
      TNombresParChoix nombres{};
      TListeRessourcesImp::CompterRessources(*Environnement.Sources, genreListe, true, nombres);
      std::array<std::string, 3> details;
      for (std::uint8_t c = 0; c < 3; ++c)
        TListeRessourcesImp::TexteDetail(nombres, c, details[c], "   ", genreListe);
      QRVCLImprimante1->SetDetails(details[0], details[1], details[2], 7);
    }
  }
  // 7. The e-mail header of the teachers: the teacher's name for the other recipients' texts.
  if (Email != nullptr) {
    EnTeteEmail = new TFrameEnTeteEmail();
    EnTeteEmail->Modele.LibelleAjuster = TraduireOuCle("FicImpressionEmploiEmailAjuster");
    EnTeteEmail->Modele.LibelleImage = TraduireOuCle("FicImpressionEmploiEmailImage");
    // The tag is stored as one bit of an 8-bit mask, so its number must be below 8 or the cast
    // would drop it.
    EnTeteEmail->Modele.Balises = {0, 0, 0, static_cast<std::uint8_t>(1u << baliseNomProfesseur)};
    // The frame edits the target's options in place through this pointer. It must be set before
    // the saved properties are read into it.
    EnTeteEmail->Modele.SetOptionsEmail(&Email->OptionsCours());
    EnTeteEmail->Modele.LireProprietes(*sac);
    EnTeteEmail->Initialiser();
    QRVCLImprimante1->PlacerDansParametresEmail(EnTeteEmail);
  }
  panneau.OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  QRVCLImprimante1->ActualiserControles();
}

// Lists the resources of a data choice as number and kind pairs, in table order and without
// duplicates. Without a source the list is empty.
std::vector<TRessourceImp> TFicheImpRessourceCours::Elements(std::int32_t choix) {
  std::vector<TRessourceImp> r;
  if (Environnement.Sources == nullptr) return r;
  // A choice outside 0 to 2 is treated as 2, the choice of everything.
  const std::uint8_t c = choix >= 0 && choix <= 2 ? static_cast<std::uint8_t>(choix) : 2;
  const std::int32_t genreListe = Declaration.Genre == GenreImpProfesseur ? ChoixListeImpProfesseurs
                                  : Declaration.Genre == GenreImpGroupe   ? ChoixListeImpGroupes
                                                                          : ChoixListeImpClasses;
  TTableRessourcesImp table(16);
  TListeRessourcesImp::RemplirTable(*Environnement.Sources, genreListe, c, &table);
  for (std::int32_t i = 0; i < table.Nombre(); ++i) {
    const TRessourceImp e{table.GetNumero(i), table.GetGenre(i)};
    // The class list prints its classes and parts; a group's components are not groups of
    // their own.
    const bool garde = e.second == Declaration.Genre || (Declaration.Genre == GenreImpClasse && e.second == GenreImpPartie);
    // The number and the kind are compared together, so a class and a part with the same number
    // are both kept. The first occurrence decides the position.
    if (garde && std::find(r.begin(), r.end(), e) == r.end()) r.push_back(e);
  }
  return r;
}

// Drops the kind and keeps the dialog's own kind of resource. Class parts would be lost here,
// which is why Imprimer uses Elements directly for the class list.
std::vector<std::uint32_t> TFicheImpRessourceCours::Ressources(std::int32_t choix) {
  std::vector<std::uint32_t> r;
  for (const TRessourceImp& e : Elements(choix))
    if (e.second == Declaration.Genre) r.push_back(e.first);
  return r;
}

// Turns the panel's state into a request and runs it on the chosen target. The result tells the
// button handler whether the dialog may close; a missing report or course source returns false.
bool TFicheImpRessourceCours::Imprimer(std::int32_t bouton) {
  if (RapportCours == nullptr || Environnement.Cours == nullptr) return false;
  TPanneauReglagesImpression& panneau = QRVCLImprimante1->Modele();
  const std::int32_t cible = panneau.NumeroCible();
  const bool email = Email != nullptr && cible == CibleImpEmail;
  auto* pdf = dynamic_cast<TCibleRapportPDF*>(panneau.Cibles.GetCible(CibleImpPDF));
  const bool pdfParRessource = cible == CibleImpPDF && pdf != nullptr && pdf->OptionsPDF().UnDocumentParRessource;
  TDemandeFicheCours d;
  d.Apercu = bouton == 1;
  d.UnePageParRessource = Options.UnePageParRessource;
  // Messages and per-resource PDF documents need each resource on pages of its own, so this
  // overrides the check box without altering the saved option.
  d.ForcerUnePage = email || pdfParRessource;
  d.Periode = PeriodeTitre();
  d.Legende = LegendeCoursImprimee(Environnement.NiveauAffichage, Environnement.Cours->SemainesAnneeEntiere(),
                                   Environnement.PlusieursPeriodes);
  d.AvecEntete = email;
  // Classes leave here with their parts, so the e-mail steps below do not concern them. The last
  // flag tells the printing whether the elements come from the user's selection.
  if (Declaration.Genre == GenreImpClasse)
    return ImprimerCoursElements(Environnement.Base, *RapportCours, *ImprimableCours, *Environnement.Cours,
                                 Elements(panneau.ChoixDonnees()), panneau.ChoixDonnees() == ChoixImpSelection, d);
  const std::vector<std::uint32_t> ressources = Ressources(panneau.ChoixDonnees());
  if (!email) return ImprimerCoursRessources(*RapportCours, *ImprimableCours, *Environnement.Cours, ressources, d);
  // The e-mail target: its run set up, the recipients dialog the step before it (also before
  // the preview's sending), given back on every path.
  TOptionsCibleEmailZOK& options = Email->OptionsCours();
  const std::function<bool()> destinataires = [this, &options] {
    if (Environnement.ChoisirDestinataires) return Environnement.ChoisirDestinataires(options);
    TModeleDestinatairesEmail modele(options, false, false);
    return ExecuterDestinatairesEmail(modele, this);
  };
  // The confirmation calls back into this dialog and belongs to this e-mail run alone. Left on the
  // report, it would ask for recipients on a later print to another target.
  struct TGardeConfirmation {
    TRapportOldListeZOK& Rapport;
    ~TGardeConfirmation() { Rapport.SetDialogueConfirmation({}); }
  } gardeConfirmation{*RapportCours};
  RapportCours->SetDialogueConfirmation(destinataires);
  Email->Imprimable = ImprimableCours;
  Email->Source = Environnement.Cours;
  Email->Imprimante = panneau.Cibles.GetCible(CibleImpImprimante);
  Email->PDF = pdf;
  Email->EnvoiCours = Environnement.Envoi;
  Email->Professeurs = ProfesseursEmailCours(Environnement.Base, ressources);
  Email->UnePageParRessource = Options.UnePageParRessource;
  Email->DossierPiecesJointes = Environnement.DossierPiecesJointes;
  Email->AfficherBilan = Environnement.AfficherBilan ? Environnement.AfficherBilan : [this](const TBilanEmailCours& b) {
    (void)AfficherMessageSkin(false, TexteBilanEmail(b), "", 0, MDBOk, this, 0, 0, 0, true);
  };
  // The preview lays the messages' pages out; its sending asks for the recipients first.
  if (d.Apercu) return ImprimerCoursRessources(*RapportCours, *ImprimableCours, *Environnement.Cours, ressources, d);
  // Giving up the recipients dialog returns before the processing is started or the title changed,
  // and the print dialog stays open.
  if (!destinataires()) return false;
  struct TGarde {
    TRapportOldListeZOK& Rapport;
    std::string Titre;
    ~TGarde() {
      Rapport.GetOptionsListe().Titre = Titre;
      Rapport.TerminerTraitement();
    }
  } garde{*RapportCours, RapportCours->GetOptionsListe().Titre};
  // The guard is built first, so its saved title is the plain one. The new title is composed from
  // that copy, which keeps the period from piling up over successive runs.
  RapportCours->DebuterTraitement();
  RapportCours->GetOptionsListe().Titre = TitreAvecPeriodeCours(garde.Titre, d.Periode);
  return Email->Executer();
}

// A run that returns false leaves the dialog open for another try. A preview that returns true
// closes it just like a print.
void TFicheImpRessourceCours::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  if (!Imprimer(bouton)) return;
  ModalResult = 1;
  close();
}

// Reached from both closeEvent and the destructor; Ferme makes the second call do nothing. A
// dialog that was not shown has read no options, so it leaves the bag untouched.
void TFicheImpRessourceCours::BVSkinFormImpressionClose() {
  if (Ferme || !Affiche || RapportCours == nullptr) return;
  Ferme = true;
  TProprietes* sac = Proprietes != nullptr ? Proprietes : ProprietesPropres.get();
  if (sac == nullptr) return;
  // The bag is emptied first, so what survives is what the calls below write. An option saved by
  // this dialog must therefore be written after this point.
  sac->Vider();
  (void)RapportCours->EcrireOptions(*sac);
  EcrireOptionsFicheCours(*sac, Options);
  if (EnTeteEmail != nullptr && EnTeteEmail->Modele.Options() != nullptr) EnTeteEmail->Modele.EcrireProprietes(*sac);
}

void TFicheImpRessourceCours::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

// The options are written before the base class handles the closing, while the report and the
// header frame are still in place.
void TFicheImpRessourceCours::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

void TFicheImpRessourceCours::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  // Resize events can arrive before FormShow has created the panel, hence the test. Once it
  // exists, the resize in FormShow itself also comes through here.
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->setGeometry(contentsRect());
}

}  // namespace brevanor
