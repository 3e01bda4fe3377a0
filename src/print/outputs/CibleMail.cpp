/*
 * Sends reports by e-mail through targets derived from the printer target, so pages are laid out
 * with the printer's measures. The general target hands the laid out report to its sender. The
 * timetable target turns each document's pages into PNG files, gathers addresses and attachments
 * per resource, and sends the messages only once every picture is written.
 * ImprimerCopiesPapierEmail prints paper copies by lending the report to the printer target for
 * one run. RemplirCiblesEmploi creates the targets that the dialog's model allows.
 */
#include "print/outputs/CibleMail.h"

#include <QBuffer>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "platform/Courrier.h"
#include "platform/FichiersPartages.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/RejeuPage.h"
#include "print/timetables/models/FicheImpressionEmploi.h"
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/ImprimableEmploi.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleRapportMailImprimante, TCibleRapportImprimante)
BV_DEFINIR_CLASSE(TCibleImprimanteMailEmploi, TCibleRapportMailImprimante)

namespace {
// Ends the run on every exit.
struct cmGardeRun {
  TRapport& r;
  ~cmGardeRun() { r.Terminer(); }
};

// Lays the report out when it has no page yet, then closes its pages.
void cmCalculer(TRapport& rapport) {
  if (rapport.NombrePages() == 0) {
    std::string texte;
    TraduireCle("ImpressionMecanismeTxtCibleGenerationImage", texte);
    rapport.SetTexteProgression(texte);
    rapport.Calculer();
  }
  rapport.FermerPages();
}
}  // namespace

void TCibleRapportMailImprimante::Construire() {
  TCibleRapportImprimante::Construire();
  optionsEmail_ = CreerOptionsEmail();
}

// Takes over the printer target's options so that both follow the same choices; options of another
// type, or none, leave this target's own in place.
void TCibleRapportMailImprimante::SetOptionsImprimante(const TCibleRapport& imprimante) {
  if (dynamic_cast<const TOptionsCibleImprimante*>(imprimante.Options.get()) != nullptr) Options = imprimante.Options;
}

bool TCibleRapportMailImprimante::Executer() {
  cmGardeRun garde{*Rapport};
  cmCalculer(*Rapport);
  // Without a sender the run reports failure, after the layout has been done.
  return Envoi != nullptr && Envoi->EnvoyerRapport(*Rapport, Documents, GetOptionsEmail());
}

std::string TCibleImprimanteMailEmploi::DossierPiecesJointes() const {
  if (!Dossier.empty()) return Dossier;
  // The error code form does not throw: if the system has no temporary folder, the result is an
  // empty string.
  std::error_code e;
  return std::filesystem::temp_directory_path(e).string();
}

// Returns false before any message is sent if the folder, a picture or a file name fails, so
// recipients never get an incomplete set. Pictures already written in a folder given by Dossier
// stay there.
bool TCibleImprimanteMailEmploi::Executer() {
  cmGardeRun garde{*Rapport};
  cmCalculer(*Rapport);
  if (EnvoiEmploi == nullptr || Adresses == nullptr) return false;
  // Without a folder of its own the run writes its pictures in a private folder of the system's
  // temporary folder, removed once the messages are sent.
  std::optional<platform::TDossierPriveCourrier> prive;
  // prive lives until the function returns, which keeps the attachments on disk while
  // EnvoyerMessages runs.
  if (Dossier.empty()) {
    prive.emplace(std::filesystem::path(), "brevanor-email");
    if (!prive->Valide()) return false;
  }
  const std::string dossier = prive ? prive->Chemin().string() : DossierPiecesJointes();
  std::error_code e;
  std::filesystem::create_directories(dossier, e);
  // This test decides, not the error code above: a folder that already exists is accepted.
  if (!std::filesystem::is_directory(dossier, e)) return false;
  TOptionsCibleEmailZOK& options = OptionsEmailEmploi();
  std::vector<TModeleFicheImpressionEmploi::TRessourceEmail> ressources;
  Rapport->InitialiserProgression(Documents.NombrePagesTotal());
  // Two resources of one name never share a picture: the second one's would replace the
  // first's, and the first recipient would get the other's pages.
  std::set<std::string> chemins;
  for (std::int32_t d = 0; d < Documents.NombreDocuments(); ++d) {
    const TVecteurTrie& pages = Documents.GetPages(d);
    std::uint32_t ressource = 0;
    std::uint8_t genre = 0;
    std::string nom;
    // The first page tells whose document it is, the others being taken as the same resource's. An
    // empty document, or one whose page belongs to no resource, is skipped without failing the
    // run. Documents count from 0, the elements of a page list from 1.
    if (pages.Nombre() == 0 || !RessourceDePage(static_cast<std::int32_t>(pages.Element(1)), ressource, genre, nom))
      continue;
    TModeleFicheImpressionEmploi::TRessourceEmail r;
    r.Numero = ressource;
    r.Valeurs = Adresses->Valeurs(ressource, genre);
    const TAdressesParGenreImp adresses = Adresses->Adresses(ressource, genre, options);
    for (std::size_t k = 0; k < r.Adresses.size(); ++k) r.Adresses[k] = adresses[k];
    for (std::uint32_t k = 1; k <= pages.Nombre(); ++k) {
      std::string chemin = CheminPieceJointeImp(dossier, nom + "_" + std::to_string(k), ".png");
      // On a name already used in this run the resource number is added. For two resources named
      // 6A, the second numbered 42, the first pages are named from 6A_1 and 6A_42_1. If that is
      // taken too, the run stops. An empty path skips this test and is refused below.
      if (!chemin.empty() && !chemins.insert(chemin).second) {
        chemin = CheminPieceJointeImp(dossier, nom + "_" + std::to_string(ressource) + "_" + std::to_string(k), ".png");
        if (!chemins.insert(chemin).second) return false;
      }
      // The picture is built in memory first, so a page that cannot be exported leaves no partial
      // file.
      QByteArray octets;
      QBuffer tampon(&octets);
      tampon.open(QIODevice::WriteOnly);
      if (chemin.empty() || !ExporterPagePNG(*Rapport, static_cast<std::int32_t>(pages.Element(k)), tampon) ||
          !platform::RemplacerFichierSur(chemin, std::string_view(octets.constData(), octets.size()), "").Reussi())
        return false;
      r.PiecesJointes.push_back(chemin);
      Rapport->AvancerProgression();
    }
    ressources.push_back(std::move(r));
  }
  return TModeleFicheImpressionEmploi::EnvoyerMessages(*EnvoiEmploi, options, ressources);
}

bool TCibleImprimanteMailEmploi::RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre,
                                                 std::string& nom) {
  for (std::int32_t i = 0; i < Rapport->NombreImprimables(); ++i)
    if (auto* emploi = dynamic_cast<TImprimableEmploi*>(Rapport->GetImprimable(i))) {
      const TRessourcesGrilles& grilles = emploi->Grilles();
      // The first timetable printable found settles the answer: if it does not know the page, the
      // later ones are not asked.
      if (!grilles.RessourceDePage(page, ressource, genre)) return false;
      nom = NomDocumentRessourceImp(grilles.GetBase(), ressource, genre);
      return true;
    }
  return false;
}

// Lays out the copies one after the other through miseEnPage, called with 0 to copies - 1, then
// prints them in a single run. Returns false without a printer target, copies or layout function,
// and when the calls produced no page.
bool ImprimerCopiesPapierEmail(TRapport& rapport, TCibleRapport* imprimante, std::size_t copies,
                               const std::function<void(std::size_t)>& miseEnPage) {
  if (imprimante == nullptr || copies == 0 || !miseEnPage) return false;
  // The run ended first on the printer, then the report's own target given back.
  struct cmGardePapier {
    TRapport& Rapport;
    TCibleRapport* Cible;
    std::uint8_t Numero;
    ~cmGardePapier() {
      Rapport.Terminer();
      Rapport.SetCible(Cible, Numero);
    }
  } garde{rapport, rapport.GetCible(), rapport.NumeroCible()};
  rapport.Terminer();
  rapport.SetCible(imprimante, static_cast<std::uint8_t>(CibleImpImprimante));
  std::string texte;
  TraduireCle("ImpressionMecanismeTxtCibleGenerationImage", texte);
  rapport.SetTexteProgression(texte);
  for (std::size_t k = 0; k < copies; ++k) miseEnPage(k);
  if (rapport.NombrePages() == 0) return false;
  return rapport.Executer();
}

void RemplirCiblesEmploi(const TModeleFicheImpressionEmploi& modele, TRapport& rapport, TListeCibleRapport& cibles,
                         IServicesRapportListe& services, TZoKPrinter& imprimante, IEnvoiEmailEmploi* envoi,
                         IAdressesEmailEmploi* adresses) {
  // The printer target, number 1, must be set before the mail target, number 2, which reads its
  // options. If the model does not allow the printer, the mail target keeps its own options.
  if (modele.ACible(1)) cibles.SetCible(services.CreerCibleImprimante(rapport), 1);
  if (modele.ACible(3)) cibles.SetCible(services.CreerCiblePDF(rapport), 3);
  // No mail target is created without a sender. Missing addresses do not prevent it, but its
  // Executer then returns false.
  if (!modele.ACible(2) || envoi == nullptr) return;
  auto mail = CreerPossede<TCibleImprimanteMailEmploi>(&rapport, imprimante);
  if (TCibleRapport* c = cibles.GetCible(1)) mail->SetOptionsImprimante(*c);
  mail->EnvoiEmploi = envoi;
  mail->Adresses = adresses;
  cibles.SetCible(std::move(mail), 2);
}

}  // namespace brevanor
