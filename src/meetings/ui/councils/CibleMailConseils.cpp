#include "meetings/ui/councils/CibleMailConseils.h"

#include <QBuffer>
#include <filesystem>
#include <algorithm>
#include <map>
#include <optional>
#include <system_error>

#include <stdlib.h>

#include "kernel/Traduire.h"
#include "platform/FichiersPartages.h"
#include "print/framework/ImpressionRapport.h"
#include "print/outputs/RejeuPage.h"
#include "print/timetables/ImprimableConseils.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleImprimanteMailConseils, TCibleImprimanteMailEmploi)

namespace {

// The sender as the run hands it the mails: each mail's picture names become the paths of the
// pictures written for its participant.
struct TEnvoiPiecesConseils : IEnvoiEmailEmploi {
  IEnvoiEmailEmploi& Envoi;
  const std::map<std::uint32_t, std::vector<std::string>>& Pieces;
  TEnvoiPiecesConseils(IEnvoiEmailEmploi& envoi, const std::map<std::uint32_t, std::vector<std::string>>& pieces)
      : Envoi(envoi), Pieces(pieces) {}
  bool Envoyer(const std::vector<TMessageEmailImp>& messages) override {
    std::vector<TMessageEmailImp> m = messages;
    for (TMessageEmailImp& k : m) {
      const auto p = Pieces.find(k.Ressource);
      k.PiecesJointes = p != Pieces.end() ? p->second : std::vector<std::string>{};
    }
    return Envoi.Envoyer(m);
  }
};

}  // namespace

bool TCibleImprimanteMailConseils::RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre,
                                                   std::string& nom) {
  for (std::int32_t i = 0; i < Rapport->NombreImprimables(); ++i)
    if (auto* conseils = dynamic_cast<TImprimableConseils*>(Rapport->GetImprimable(i))) {
      if (!conseils->SourcesConseils().RessourceDePage(page, ressource, genre)) return false;
      for (const TParticipantCourrier& p : Participants)
        if (p.Numero == ressource) {
          nom = p.Nom;
          return true;
        }
      return false;
    }
  return false;
}

bool TCibleImprimanteMailConseils::Executer() {
  Bilan = {};
  std::map<std::uint32_t, std::vector<std::string>> pieces;
  std::uint32_t pagesMax = 0;
  // The pictures of the run in a folder of their own, owner-only, removed when the run is over
  // (the sender has sent them by then).
  struct TDossierRun {
    std::filesystem::path Chemin;
    bool Creer(const std::filesystem::path& racine) {
      std::error_code e;
      std::filesystem::create_directories(racine, e);
      std::string modele = (racine / "planning-XXXXXX").string();
      if (::mkdtemp(modele.data()) == nullptr) return false;  // made 0700
      Chemin = modele;
      return true;
    }
    ~TDossierRun() {
      std::error_code e;
      if (!Chemin.empty()) std::filesystem::remove_all(Chemin, e);
    }
  } prive;
  {
    struct TGardeRun {
      TRapport& R;
      ~TGardeRun() { R.Terminer(); }
    } garde{*Rapport};
    if (Rapport->NombrePages() == 0) {
      std::string texte;
      TraduireCle("ImpressionMecanismeTxtCibleGenerationImage", texte);
      Rapport->SetTexteProgression(texte);
      Rapport->Calculer();
    }
    Rapport->FermerPages();
    if (!prive.Creer(DossierPiecesJointes())) return false;
    const std::string dossier = prive.Chemin.string();
    for (std::int32_t d = 0; d < Documents.NombreDocuments(); ++d) {
      const TVecteurTrie& pages = Documents.GetPages(d);
      std::uint32_t ressource = 0;
      std::uint8_t genre = 0;
      std::string nom;
      if (pages.Nombre() == 0 || !RessourceDePage(static_cast<std::int32_t>(pages.Element(1)), ressource, genre, nom))
        continue;
      std::vector<std::string>& chemins = pieces[ressource];
      for (std::uint32_t k = 1; k <= pages.Nombre(); ++k) {
        const std::string chemin = (std::filesystem::path(dossier) / NomImagePlanning(nom, k)).string();
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        if (!ExporterPagePNG(*Rapport, static_cast<std::int32_t>(pages.Element(k)), tampon) ||
            !platform::RemplacerFichierSur(chemin, std::string_view(octets.constData(), octets.size()), "").Reussi())
          return false;
        chemins.push_back(chemin);
      }
      pagesMax = std::max<std::uint32_t>(pagesMax, pages.Nombre());
    }
  }
  struct TSansEnvoi : IEnvoiEmailEmploi {
    bool Envoyer(const std::vector<TMessageEmailImp>&) override { return false; }
  } sansEnvoi;
  std::optional<TEnvoiPiecesConseils> envoi;
  if (EnvoiEmploi != nullptr) envoi.emplace(*EnvoiEmploi, pieces);
  Bilan = ExecuterCourriers(Participants, OptionsEmailEmploi(), std::max<std::uint32_t>(pagesMax, 1),
                            envoi ? static_cast<IEnvoiEmailEmploi&>(*envoi) : sansEnvoi);
  bool imprime = false;
  if (!Bilan.Imprimes.empty() && CibleCopies != nullptr && MettreEnPageCopies)
    imprime = ImprimerCopiesPapierEmail(*Rapport, CibleCopies, 1, [this](std::size_t) { MettreEnPageCopies(Bilan.Imprimes); });
  if (!Bilan.Message.empty() && AfficherMessage) AfficherMessage(Bilan.Message);
  return !Bilan.Courriers.empty() || imprime;
}

}  // namespace brevanor
