/*
 * Assembles the frames, tabs and buttons of a timetable print window and supplies the functions
 * that bind, load, save and run them. CreerCadres comes first, because PreparerEnTeteEmail and
 * LierOptions work through the frames it creates. Settings live in the models of those frames, in
 * the report and in its targets, and the read and write functions pass them through one property
 * bag. A run is handed over as a set of callbacks that use the environment and frames by
 * reference, with separate paths for preview and direct output.
 */
#include "print/outputs/FamilleFicheEmploiForme.h"

#include "print/outputs/FicheImpressionPlanning.h"

#include <algorithm>

#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/framework/RapportListe.h"
#include "kernel/Traduire.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/OptionsFicheEmploiForme.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/SkinControles.h"
#include "print/outputs/DestinatairesEmailForme.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/timetables/models/FichesImpressionGrille.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/ImprimableEmploi.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

// The three rectangles are in the window's coordinates. The options frame shares the content tab
// with the content frame, while the others have a tab each.
void TCadresFicheEmploi::CreerCadres(QWidget* fenetre, QRect choix, QRect cible, QRect pages) {
  const auto libelle = [](const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); };
  ChoixDonnees = new TFrameImpGrilleChoixDonnees(fenetre);
  ChoixDonnees->setGeometry(choix);
  Cible = new TFrameImpGrilleCible(fenetre);
  Cible->setGeometry(cible);
  Pages = new TBVbsSkinPageControl(fenetre);
  Pages->setGeometry(pages);
  OngletContenu = new TBVbsSkinTabSheet(Pages, libelle("FicImpressionEmploiOngletContenu"));
  OngletDisposition = new TBVbsSkinTabSheet(Pages, libelle("FicImpressionEmploiOngletDisposition"));
  OngletPresentation = new TBVbsSkinTabSheet(Pages, libelle("FicImpressionEmploiOngletPresentation"));
  OngletPage = new TBVbsSkinTabSheet(Pages, libelle("FicImpressionEmploiOngletPage"));
  OngletEmail = new TBVbsSkinTabSheet(Pages, libelle("FicImpressionEmploi_RS_ParametresEmail"));
  EnTeteEmail = new TFrameEnTeteEmail(OngletEmail);
  EnTeteEmail->move(8, 8);
  Contenu = new TFrameImpGrilleContenu(OngletContenu);
  Disposition = new TFrameImpGrilleDisposition(OngletDisposition);
  Presentation = new TFrameImpGrillePresentation(OngletPresentation);
  Page = new TFrameImpGrillePage(OngletPage);
  Options = new TFrameImpEmploiOptions(OngletContenu);
}

// Buttons are placed by rank from the right edge. For a window 600 wide and buttons of 90 the step
// is 100, so preview starts at 300, print at 400 and close at 500, with 10 left free at the right.
void TCadresFicheEmploi::CreerBoutons(QWidget* fenetre, int y, int largeurFenetre, int largeur,
                                      const std::function<void(bool apercu)>& lancer) {
  const int pas = largeur + 10;
  const auto bouton = [&](int rang, const char* cle) {
    auto* b = new TBVbsSkinButton(fenetre);
    // The print button is created without a key and gets no caption here.
    if (cle != nullptr) b->SetCaption(QString::fromStdString(TraduireOuCle(cle)));
    b->setGeometry(largeurFenetre - rang * pas, y, largeur, 26);
    return b;
  };
  BoutonApercu = bouton(3, "FicImpressionEmploiApercuAvantImpression");
  BoutonImprimer = bouton(2, nullptr);
  BoutonFermer = bouton(1, "FicImpressionEmploiFermer");
  // The callback is copied into each handler, as the reference received may be gone by the time of
  // a click.
  BoutonApercu->OnClick = [lancer](QWidget*) { lancer(true); };
  BoutonImprimer->OnClick = [lancer](QWidget*) { lancer(false); };
  BoutonFermer->OnClick = [fenetre](QWidget*) { fenetre->close(); };
}

// Binds the header frame to the options of the e-mail target. Initialiser of that frame still has
// to be called afterwards for the captions and texts to reach the controls.
void TCadresFicheEmploi::PreparerEnTeteEmail(TListeCibleRapport& cibles, const TModeleFicheImpressionEmploi& modele) {
  TCibleRapport* cible = cibles.GetCible(CibleGrilleEmail);
  // A missing target, or one with another type of e-mail options, gives null; the header model is
  // then bound to no options.
  auto* email = dynamic_cast<TOptionsCibleEmailZOK*>(cible != nullptr ? cible->OptionsEmail() : nullptr);
  // The default texts go into the options before the header model is bound to them.
  if (email != nullptr) modele.TextesEmailParDefaut(*email);
  EnTeteEmail->Modele.LibelleAjuster = TraduireOuCle("FicImpressionEmploiEmailAjuster");
  EnTeteEmail->Modele.LibelleImage = TraduireOuCle("FicImpressionEmploiEmailImage");
  EnTeteEmail->Modele.Balises = modele.BalisesEmail();
  EnTeteEmail->Modele.SetOptionsEmail(email);
}

// Only addresses are stored, so the report, the options and the sibling frames must live as long
// as the options frame uses its model.
void TCadresFicheEmploi::LierOptions(TRapport& rapport, TOptionsImprimableEmploi& options,
                                     std::function<void()> surApercu) {
  TCadreOptionsEmploi& m = Options->Modele;
  m.OptionsRapport = &rapport.Options();
  m.Options = &options;
  m.Cible = &Cible->Modele;
  m.Contenu = &Contenu->Modele;
  m.Disposition = &Disposition->Modele;
  m.SurApercu = std::move(surApercu);
}

void LirePartiesFicheEmploi(TProprietes& sac, const TPartiesFicheEmploi& p) {
  // Each part is read under its own guard: a property missing from the bag abandons that part
  // only, and the next ones are still read. Any other exception goes up to the caller.
  const auto lire = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const EExceptionProprieteInexistante&) {
    }
  };
  lire([&] { p.Rapport.LireOptions(sac); });
  lire([&] { p.Cibles.LireOptions(sac); });
  lire([&] { p.Modele.LireProprietes(sac); });
  lire([&] { p.EnTete.Modele.LireProprietes(sac); });
}

void EcrirePartiesFicheEmploi(TProprietes& sac, const TPartiesFicheEmploi& p) {
  // Emptied first so that no property from an earlier save survives in the bag.
  sac.Vider();
  (void)p.Rapport.EcrireOptions(sac);
  p.Cibles.EcrireOptions(sac);
  p.Modele.EcrireProprietes(sac);
  // The header is saved only when it is bound to e-mail options.
  if (p.EnTete.Modele.Options() != nullptr) p.EnTete.Modele.EcrireProprietes(sac);
}

void MontrerApercuFicheEmploi(TBVSkinImpressionPrevi& apercu, const TRapport& rapport,
                              const TOptionsImprimableEmploi& options) {
  // The page drawn comes from the report, while the number of grids across and down comes from the
  // options.
  MontrerPageApercuGrille(apercu, rapport);
  apercu.SetNombreX(options.NombreGrilleXOption);
  apercu.SetNombreY(options.NombreGrilleYOption);
}

// Prepares the teaching teams in the e-mail options, then lets the user choose the recipients.
// False when the target has no e-mail options or the choice is refused.
bool ChoisirDestinatairesFicheEmploi(QWidget* fenetre, const TEnvironnementFicheEmploi& e,
                                     const TModeleFicheImpressionEmploi& m, std::uint8_t choix,
                                     TFrameImpGrilleCible& cible, std::uint8_t filtreCours) {
  auto* email = dynamic_cast<TOptionsCibleEmailZOK*>(cible.Modele.OptionsEmail());
  if (email == nullptr) return false;
  const std::uint8_t genre = m.GenreImp();
  const bool equipes = genre == GenreImpGroupe || genre == GenreImpClasse || genre == GenreImpPartie;
  // Cleared whatever the kind, so that teams from a previous run do not remain when the kind
  // printed has none.
  email->ProfesseursParRessource.clear();
  // The environment's own base comes first; without it, the one behind the printable's grids is
  // used, and it is null when neither exists.
  TNetBase* base = e.Base != nullptr || e.Imprimable == nullptr ? e.Base : e.Imprimable->Grilles().GetBase();
  if (equipes)
    email->ProfesseursParRessource = TModeleFicheImpressionEmploi::EquipesPedagogiques(
        base, RessourcesChoisiesFicheEmploi(e, m.Genre, choix), m.Semaines, filtreCours);
  // A callback in the environment takes the place of the dialog, and it receives options whose
  // teams are already filled.
  if (e.ChoisirDestinataires) return e.ChoisirDestinataires(*email);
  TModeleDestinatairesEmail destinataires(*email, genre != GenreImpProfesseur, equipes);
  return ExecuterDestinatairesEmail(destinataires, fenetre);
}

// Without sources the table comes back empty.
TTableRessourcesImp RessourcesChoisiesFicheEmploi(const TEnvironnementFicheEmploi& e, std::uint8_t genre,
                                                  std::uint8_t choix) {
  TTableRessourcesImp table;
  if (e.Sources != nullptr) TListeRessourcesImp::RemplirTable(*e.Sources, genre, choix, &table);
  return table;
}

TFinPatienceFicheEmploi::~TFinPatienceFicheEmploi() {
  if (Services == nullptr) return;
  // The report lets go of the progress object before the wait window that supplied it is closed.
  Rapport.Progression = nullptr;
  Services->FermerPatience();
}

TActionsRunFicheEmploi ActionsRunFicheEmploi(QWidget* fenetre, const TEnvironnementFicheEmploi& e, std::uint8_t genre,
                                             const TFrameImpGrilleChoixDonnees& choix, TFrameImpGrilleCible& cible,
                                             bool apercu, IServicesRapportListe* services) {
  // The callbacks refer to the environment and the two frames by reference, so these must outlive
  // the returned structure. The kind, the preview flag and the services pointer are copied.
  TActionsRunFicheEmploi a;
  if (services != nullptr)
    a.Patience = [&e, services](const std::string& texte) {
      e.Rapport->Progression = services->OuvrirPatience(texte, OptionsPatienceJauge);
    };
  // The environment's message function wins; otherwise a message box opens over the window.
  a.Message = e.Message ? e.Message : [fenetre](const std::string& t) {
    (void)AfficherMessageSkin(false, t, "", 0, MDBOk, fenetre, 0, 0, 0, true);
  };
  a.ListerRessources = [&e, genre, &choix] {
    // The choice is read when the callback runs, not when it is created, so a later change in the
    // frame counts.
    e.Imprimable->Grilles().SetRessources(RessourcesChoisiesFicheEmploi(e, genre, choix.Modele.Choix));
  };
  a.Executer = [&e, &cible, apercu, services] {
    TRapport& rapport = *e.Rapport;
    if (!apercu) return rapport.Executer();
    // A preview starts and ends the target itself, whereas the direct path leaves the whole run to
    // the report.
    if (rapport.GetCible() != nullptr) rapport.GetCible()->Debuter();
    { TFinPatienceFicheEmploi fin{rapport, services}; }  // the preview shows without it
    bool imprime = false;
    try {
      // Without a preview function nothing is shown and the result is false.
      imprime = e.Apercu && e.Apercu(rapport);
    } catch (...) {
      // The target is ended on this path too before the exception continues, so a failed preview
      // does not leave it started.
      rapport.TerminerCible();
      throw;
    }
    // Reached only when the preview returned normally, and done while the target is still open.
    cible.Modele.SynchroniserCopies();
    rapport.TerminerCible();
    return imprime;
  };
  // The exception pointer is not used: the report handles the exception by its own means.
  a.ExceptionGeree = [&e](std::exception_ptr) { return e.Rapport->TraiterException(); };
  return a;
}

}  // namespace brevanor
