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
#include "platform/Courrier.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/RejeuPage.h"
#include "print/timetables/ImprimableConseils.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleImprimanteMailConseils, TCibleImprimanteMailEmploi)

namespace {

// What the run wrote for one participant: its pictures, and its printable version.
struct TFichiersParticipant {
  std::vector<std::string> Images;
  std::string Document;
};

// The sender as the run hands it the mails: each mail's pictures and printable version become
// the files written for its participant.
struct TEnvoiPiecesConseils : IEnvoiEmailEmploi {
  IEnvoiEmailEmploi& Envoi;
  const std::map<std::uint32_t, TFichiersParticipant>& Fichiers;
  TEnvoiPiecesConseils(IEnvoiEmailEmploi& envoi, const std::map<std::uint32_t, TFichiersParticipant>& fichiers)
      : Envoi(envoi), Fichiers(fichiers) {}
  bool Envoyer(const std::vector<TMessageEmailImp>& messages) override {
    std::vector<TMessageEmailImp> m = messages;
    for (TMessageEmailImp& k : m) {
      const auto f = Fichiers.find(k.Ressource);
      if (!k.Images.empty()) k.Images = f != Fichiers.end() ? f->second.Images : std::vector<std::string>{};
      for (auto& d : k.Documents) d.first = f != Fichiers.end() ? f->second.Document : std::string();
      std::erase_if(k.Documents, [](const auto& d) { return d.first.empty(); });
    }
    return Envoi.Envoyer(m);
  }
  std::string Erreur() const override { return Envoi.Erreur(); }
  std::size_t Envoyes() const override { return Envoi.Envoyes(); }
};

// A page sequence for each participant while it lives, the user's choice back after.
struct TGardeSautParticipant {
  TOptionsImprimableConseils* O;
  bool Saut;
  explicit TGardeSautParticipant(TOptionsImprimableConseils* o) : O(o), Saut(o != nullptr && o->AutoriserSautPageAnticipe) {
    if (O != nullptr) O->AutoriserSautPageAnticipe = true;
  }
  ~TGardeSautParticipant() {
    if (O != nullptr) O->AutoriserSautPageAnticipe = Saut;
  }
  TGardeSautParticipant(const TGardeSautParticipant&) = delete;
  TGardeSautParticipant& operator=(const TGardeSautParticipant&) = delete;
};

}  // namespace

TOptionsImprimableConseils* TCibleImprimanteMailConseils::OptionsConseils() const {
  for (std::int32_t i = 0; i < Rapport->NombreImprimables(); ++i)
    if (auto* c = dynamic_cast<TImprimableConseils*>(Rapport->GetImprimable(i))) return &c->OptionsConseils();
  return nullptr;
}

void TCibleImprimanteMailConseils::Debuter() {
  const TGardeSautParticipant saut(OptionsConseils());
  TCibleImprimanteMailEmploi::Debuter();
}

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
  std::map<std::uint32_t, TFichiersParticipant> fichiers;
  std::uint32_t pagesMax = 0;
  // The pictures of the run in a folder of their own, owner-only, removed when the run is over
  // (the sender has sent them by then).
  const platform::TDossierPriveCourrier prive(DossierPiecesJointes(), "planning");
  const TOptionsCibleEmailZOK& options = OptionsEmailEmploi();
  const bool imprimable = options.DocumentImprimable || !options.ApercuDansEditeur;
  // Each participant's planning starts a page of its own for the whole run, so that no page
  // shows two participants (a mail would carry another's planning); the user's choice back after.
  TOptionsImprimableConseils* conseils = OptionsConseils();
  const TGardeSautParticipant saut(conseils);
  {
    struct TGardeRun {
      TRapport& R;
      ~TGardeRun() { R.Terminer(); }
    } garde{*Rapport};
    // The mails' pages carry neither the date nor the page number in their header; the paper
    // copies laid out after them do.
    TOptionsRapport& o = Rapport->Options();
    struct TGardeEntete {
      TOptionsRapport& O;
      bool Date, Page;
      ~TGardeEntete() { O.EnteteDate = Date, O.EnteteNumPage = Page; }
    } entete{o, o.EnteteDate, o.EnteteNumPage};
    o.EnteteDate = o.EnteteNumPage = false;
    // Each layout of the run starts from a blank report, with the header above.
    std::string texte;
    TraduireCle("ImpressionMecanismeTxtCibleGenerationImage", texte);
    const auto mettreEnPage = [&] {
      Rapport->Terminer();
      Rapport->SetTexteProgression(texte);
      Rapport->Calculer();
      Rapport->FermerPages();
    };
    if (!prive.Valide()) return false;
    const std::filesystem::path& racineRun = prive.Chemin();
    const auto ecrire = [](const std::filesystem::path& chemin, const QByteArray& octets) {
      return platform::RemplacerFichierSur(chemin.string(), std::string_view(octets.constData(), octets.size()), "").Reussi();
    };
    // Writes the pages of each participant's document of the layout in place: its pictures
    // (kept as the body's or the printable version's) and, for the printable version, the
    // document. Each participant's files in a folder of their own: two participants of one name
    // never share a file, and nobody is mailed another's planning.
    const auto ecrirePages = [&](bool pourCorps) {
      for (std::int32_t d = 0; d < Documents.NombreDocuments(); ++d) {
        const TVecteurTrie& pages = Documents.GetPages(d);
        std::uint32_t ressource = 0;
        std::uint8_t genre = 0;
        std::string nom;
        if (pages.Nombre() == 0 || !RessourceDePage(static_cast<std::int32_t>(pages.Element(1)), ressource, genre, nom))
          continue;
        TFichiersParticipant& f = fichiers[ressource];
        const std::filesystem::path dossier = racineRun / ((pourCorps ? "corps" : "") + std::to_string(d));
        std::error_code e;
        if (!std::filesystem::create_directory(dossier, e)) return false;
        std::vector<std::pair<std::string, std::string>> images;
        for (std::uint32_t k = 1; k <= pages.Nombre(); ++k) {
          const std::string image = NomImagePlanning(nom, k);
          QByteArray octets;
          QBuffer tampon(&octets);
          tampon.open(QIODevice::WriteOnly);
          if (!ExporterPagePNG(*Rapport, static_cast<std::int32_t>(pages.Element(k)), tampon) ||
              !ecrire(dossier / image, octets))
            return false;
          if (pourCorps) f.Images.push_back((dossier / image).string());
          images.emplace_back(image, std::string(octets.constData(), static_cast<std::size_t>(octets.size())));
        }
        if (pourCorps) {
          pagesMax = std::max<std::uint32_t>(pagesMax, pages.Nombre());
          continue;
        }
        // The printable version: the pictures in one MHTML document, or the pages as a PDF.
        const std::string racine = NomImagePlanning(nom, 0);
        const std::filesystem::path chemin =
            dossier / (racine.substr(0, racine.size() - 6) + (options.TypeDocument == 0 ? ".mhtml" : ".pdf"));
        QByteArray octets;
        if (options.TypeDocument == 0) {
          const std::string mhtml = platform::DocumentMhtml(nom, images);
          octets = QByteArray(mhtml.data(), static_cast<qsizetype>(mhtml.size()));
        } else {
          QBuffer tampon(&octets);
          tampon.open(QIODevice::WriteOnly);
          if (!EcrirePagesPDF(*Rapport, pages, GetZoneImprimable(), Imprimante.ResolutionHorizontale(),
                              Imprimante.ResolutionHorizontale(), nom, tampon))
            return false;
        }
        if (!ecrire(chemin, octets)) return false;
        f.Document = chemin.string();
        if (!options.ApercuDansEditeur) pagesMax = std::max<std::uint32_t>(pagesMax, pages.Nombre());
      }
      return true;
    };
    // The body's pictures: one grid to a picture, never repeated, each as large as its page
    // allows; the user's layout back for the printable version, whatever happens.
    if (options.ApercuDansEditeur) {
      TOptionsRapport& r = Rapport->Options();
      struct TGardeImages {
        TOptionsImprimableConseils* O;
        TOptionsRapport& R;
        bool Repeter, Optimiser;
        std::int32_t Maximum, Copies;
        ~TGardeImages() {
          if (O != nullptr) O->AutoriserRepetitionGrilles = Repeter, O->OptimiserNbGrillesParPage = Optimiser,
                            O->NbGrillesMaxParPage = Maximum;
          R.CopiesParFeuille = Copies;
        }
      } images{conseils,
               r,
               conseils != nullptr && conseils->AutoriserRepetitionGrilles,
               conseils != nullptr && conseils->OptimiserNbGrillesParPage,
               conseils != nullptr ? conseils->NbGrillesMaxParPage : 1,
               r.CopiesParFeuille};
      if (conseils != nullptr)
        conseils->AutoriserRepetitionGrilles = false, conseils->OptimiserNbGrillesParPage = true,
        conseils->NbGrillesMaxParPage = 1;
      r.CopiesParFeuille = 1;
      mettreEnPage();
      if (!ecrirePages(true)) return false;
    }
    if (imprimable) {
      mettreEnPage();
      if (!ecrirePages(false)) return false;
    }
  }
  struct TSansEnvoi : IEnvoiEmailEmploi {
    bool Envoyer(const std::vector<TMessageEmailImp>&) override { return false; }
  } sansEnvoi;
  std::optional<TEnvoiPiecesConseils> envoi;
  if (EnvoiEmploi != nullptr) envoi.emplace(*EnvoiEmploi, fichiers);
  Bilan = ExecuterCourriers(Participants, OptionsEmailEmploi(), std::max<std::uint32_t>(pagesMax, 1),
                            envoi ? static_cast<IEnvoiEmailEmploi&>(*envoi) : sansEnvoi);
  bool imprime = false;
  if (!Bilan.Imprimes.empty() && CibleCopies != nullptr && MettreEnPageCopies)
    imprime = ImprimerCopiesPapierEmail(*Rapport, CibleCopies, 1, [this](std::size_t) { MettreEnPageCopies(Bilan.Imprimes); });
  // A run that sent nothing says why when the sender told it (settings to complete, the
  // server's refusal).
  if (envoi && !envoi->Erreur().empty())
    Bilan.Message = Bilan.Message.empty() ? envoi->Erreur() : Bilan.Message + "\n" + envoi->Erreur();
  if (!Bilan.Message.empty() && AfficherMessage) AfficherMessage(Bilan.Message);
  return !Bilan.Courriers.empty() || imprime;
}

}  // namespace brevanor
