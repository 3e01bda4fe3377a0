/*
 * Turns the messages of an e-mail run into HTML mails and hands them one by one to the platform's
 * SMTP services. Envoyer reads the stored settings once per run, builds each mail with
 * CourrierDeMessageEmail and keeps the count sent and the error text, which Envoyes and Erreur
 * report until the next run resets them. The program shares one sender, so those results belong to
 * its latest run.
 */
#include "print/timetables/EmailEmploiSmtp.h"

#include <cctype>
#include <filesystem>

#include "kernel/Traduire.h"

namespace brevanor {

namespace {

// The extension is compared in lower case, so "Plan.PDF" gives application/pdf; an unknown or
// absent one falls back to plain bytes. The cast to unsigned char matters because tolower is
// undefined for negative values.
std::string eesType(const std::filesystem::path& chemin) {
  std::string ext = chemin.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".png") return "image/png";
  if (ext == ".pdf") return "application/pdf";
  if (ext == ".mhtml" || ext == ".mht") return "application/x-mimearchive";
  return "application/octet-stream";
}

void eesAdresses(const std::vector<std::string>& adresses, std::vector<platform::TAdresseCourrier>& liste) {
  for (const std::string& a : adresses) liste.push_back({{}, a});
}

}  // namespace

platform::TCourrier CourrierDeMessageEmail(const TMessageEmailImp& m) {
  platform::TCourrier c;
  eesAdresses(m.Destinataires, c.A);
  eesAdresses(m.EnCopie, c.Cc);
  eesAdresses(m.EnCopieCachee, c.Cci);
  c.Sujet = m.Objet;
  const std::string corps = m.ContenuHtml ? platform::HtmlAsciiCourrier(m.Contenu) : platform::TexteHtmlCourrier(m.Contenu);
  c.CorpsHtml = "<html><body>" + corps + "</body></html>";
  c.Agent = "Brevanor";
  c.AjusterImages = m.AjusterImages;
  for (const std::string& i : m.Images) c.Images.push_back({i, std::filesystem::path(i).filename().string(), eesType(i)});
  for (const std::string& p : m.PiecesJointes) c.Joints.push_back({p, std::filesystem::path(p).filename().string(), eesType(p)});
  // The type comes from the file on disk, not from the name shown to the recipient.
  for (const auto& [chemin, nom] : m.Documents) c.Joints.push_back({chemin, nom, eesType(chemin)});
  return c;
}

bool TEnvoiEmailEmploiSmtp::Envoyer(const std::vector<TMessageEmailImp>& messages) {
  erreur_.clear();
  envoyes_ = 0;
  platform::TServicesSmtp& services = platform::ServicesSmtp();
  const platform::TParametresSmtp p = services.LireParametres();
  if (!platform::ParametresSmtpUtilisables(p)) {
    erreur_ = TraduireOuCle("FicMenusCompleterParametresConnexion");
    return false;
  }
  std::size_t echecs = 0;
  std::string premiere;
  for (const TMessageEmailImp& m : messages) {
    // An empty text means sent; otherwise it is the error, used as a dictionary key below.
    const std::string e = services.Envoyer(p, CourrierDeMessageEmail(m));
    if (e.empty()) {
      ++envoyes_;
      continue;
    }
    // A failure does not stop the run; just the first error is kept for the summary.
    if (echecs++ == 0) premiere = TraduireOuCle(e);
  }
  if (echecs != 0)
    TraduireFormat("CourriersNonEnvoyes",
                   {static_cast<std::int64_t>(echecs), static_cast<std::int64_t>(messages.size()), premiere}, erreur_);
  // A failed run never reads as a success, whatever the dictionary holds.
  if (echecs != 0 && erreur_.empty()) erreur_ = premiere.empty() ? std::string("CourriersNonEnvoyes") : premiere;
  // An empty list counts as a failure, with no error text.
  return echecs == 0 && !messages.empty();
}

TEnvoiEmailEmploiSmtp& EnvoiEmailEmploiProgramme() {
  static TEnvoiEmailEmploiSmtp envoi;
  return envoi;
}

}  // namespace brevanor
