/*
 * Builds the HTML mail that goes to the assistance service and, when asked, attaches a zipped base
 * to it. EnvoyerBaseAssistance drives the run: the dialog fills the message object, a copy of the
 * base and its zip are made in a temporary folder, then Envoyer assembles the parts and hands them
 * to the sending interface. The attachment path must be set before the body is built, because the
 * body reads it to decide whether to name the base's version. Failures come back as text or codes;
 * an empty text means sent.
 */
#include "admin/bases/CourrierAssistance.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <system_error>

#include "admin/archives/ArchivesZip.h"
#include "containers/RetoursLigne.h"
#include "core/services/ChaineUnicode.h"
#include "core/services/EntitesSgml.h"
#include "kernel/Traduire.h"
#include "platform/LatinAscii.h"

namespace brevanor {

namespace {

constexpr const char* courrierCrLf = "\r\n";
// The longest line that mail standards allow, its CRLF not counted.
constexpr std::int32_t courrierLargeurLigne = 998;

std::string courrierTraduire(const char* cle) { return TraduireOuCle(cle); }

std::string courrierEchapper(std::string_view texte) { return EchapperSgml(texte, true); }

// The UTF-8 text in US-ASCII, each other character an entity.
std::string courrierAscii(std::string_view utf8) {
  TFragmentSgml fragment;
  fragment.SetChaineUTF8(utf8);
  return fragment.GetChaine(CP_USASCII);
}

std::string courrierTrim(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(" \t\r\n");
  return std::string(t.substr(debut, fin - debut + 1));
}

}  // namespace

void TCourrierAssistance::Initialiser() {
  ReferenceClient.clear();
  VersionLogiciel = {};
  VersionBase = {};
  MentionnerVersionBase = false;
  AvecBase = true;
  FichierBase.clear();
  FichierJoint.clear();
  NomEtablissement.clear();
  NomExpediteur.clear();
  TelephoneStocke.clear();
  Contact.clear();
  EMailDestinataire.clear();
  LigneDirecte = true;
  Description.clear();
}

std::int32_t TCourrierAssistance::Verifier() const {
  // The first failing check decides the code, so a blank description and a blank telephone
  // together give VA_DescriptionVide. An empty file name passes, since a message may go without a
  // base.
  if (!FichierBase.empty() && !FichierExiste(FichierBase)) return VA_BaseInexistante;
  bool description = false;
  for (const std::string& l : Description) description = description || !courrierTrim(l).empty();
  if (!description) return VA_DescriptionVide;
  if (courrierTrim(NomExpediteur).empty()) return VA_ExpediteurVide;
  if (courrierTrim(TelephoneStocke).empty()) return VA_TelephoneVide;
  if (courrierTrim(EMailDestinataire).empty()) return VA_DestinataireVide;
  return VA_Complet;
}

void TCourrierAssistance::SetTelephone(std::string_view texte) {
  TelephoneStocke.clear();
  // Only the space character goes: "01 23" becomes "0123", while a tab or a dot stays.
  for (const char c : texte)
    if (c != ' ') TelephoneStocke += c;
}

std::string TCourrierAssistance::TelephonePourSaisie(std::string_view texte) {
  std::string t(texte);
  // Ten digits receive two spaces. The comparison comes after the padding, so an empty text and
  // one of up to 12 spaces both end as empty.
  if (t.size() < 12) t.append(12 - t.size(), ' ');
  return t == std::string(12, ' ') ? std::string() : t;
}

std::string TCourrierAssistance::TelephoneEnPaires() {
  // The stored number itself is trimmed here, which is why this method and CorpsHtml are not
  // const. "01234" gives "01 23 4", and an even count ends with a space.
  TelephoneStocke = courrierTrim(TelephoneStocke);
  std::string paires;
  for (std::size_t i = 0; i < TelephoneStocke.size(); ++i) {
    paires += TelephoneStocke[i];
    if (i % 2 == 1) paires += ' ';
  }
  return paires;
}

bool TCourrierAssistance::FichierExiste(const std::string& nom) {
  // The error code overload turns an unreadable path into false instead of an exception; a folder
  // gives false as well.
  std::error_code e;
  return !nom.empty() && std::filesystem::is_regular_file(nom, e);
}

void TCourrierAssistance::AjouterLigneTableau(std::string& html, std::string_view libelle, std::string_view valeur) {
  html += "   <TR>\r\n";
  // The label goes in as it is and only the value is escaped, so callers must pass the value raw
  // or it would be escaped twice.
  html += "      <TD>" + std::string(libelle) + "</TD>\r\n";
  html += "      <TD><B>" + courrierEchapper(valeur) + "</B></TD>\r\n";
  html += "   </TR>\r\n";
}

void TCourrierAssistance::MettreAJourMentionVersion() {
  // Both versions must be filled in before this call; CorpsHtml then shows the base version only
  // if a file is attached too.
  MentionnerVersionBase = VersionBase.Majeure != 0 && !TVersionLogiciel::Egales(VersionBase, VersionLogiciel, 4);
}

std::string TCourrierAssistance::Sujet() const {
  return VersionLogiciel.Produit() + " - Client : " + ReferenceClient + " - SAV";
}

std::string EnteteCourrierHtml(std::string_view titre) {
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n  <head>\r\n"
         "    <meta http-equiv=\"Content-Type\"\r\n          content=\"text/html; charset=us-ascii\">\r\n"
         "    <title>" +
         courrierEchapper(titre) + "</title>\r\n  </head>\r\n  <body>\r\n";
}

std::string PiedCourrierHtml() { return "  </body>\r\n</html>"; }

std::string TCourrierAssistance::CorpsHtml(const TTextesAssistance& textes) {
  std::string html = EnteteCourrierHtml(Sujet());
  if (!Contact.empty()) {
    html += "<Table>\r\n";
    AjouterLigneTableau(html, courrierTraduire("CourrierAssistanceContact"), Contact);
    html += "</Table>\r\n<br>\r\n";
  }
  html += "<Table>\r\n";
  AjouterLigneTableau(html, courrierTraduire("CourrierAssistanceRefClient"), ReferenceClient);
  if (!courrierTrim(NomEtablissement).empty())
    AjouterLigneTableau(html, courrierTraduire("CourrierAssistanceEtablissement"), NomEtablissement);
  AjouterLigneTableau(html, courrierTraduire("CourrierAssistanceExpediteur"), NomExpediteur);
  AjouterLigneTableau(html,
                      courrierTraduire("CourrierAssistanceLigne") + " " +
                          courrierTraduire(LigneDirecte ? "CourrierAssistanceDirecte" : "CourrierAssistanceStandard") +
                          " :",
                      TelephoneEnPaires());
  html += "</Table>\r\n<br><br>\r\n";
  html += "<B>" + courrierEchapper(textes.TitreApplication) + "</B>\r\n";
  html += "<Table>\r\n";
  if (MentionnerVersionBase && !FichierJoint.empty())
    AjouterLigneTableau(html, courrierTraduire("CourrierAssistanceVersionBase"), textes.TexteVersionBase);
  AjouterLigneTableau(html, courrierTraduire("CourrierAssistanceVersionLogiciel"), textes.TexteVersionLogiciel);
  html += "</Table>\r\n<br><br>\r\n";
  html += courrierTraduire("CourrierAssistanceDescription") + "\r\n<br>";
  // The description escaped, its line breaks kept as "<br>", in bold, cut into mail lines.
  std::string description;
  for (std::size_t i = 0; i < Description.size(); ++i) {
    // The break goes between two lines, not after the last, and is added outside the escaping so
    // that it stays a tag.
    if (i > 0) description += "<br>\r\n";
    description += courrierEchapper(Description[i]);
  }
  // The conversion to entities comes before the cut because it lengthens the text: the limit then
  // applies to the characters really sent.
  html += CouperLignes(courrierAscii("<B>" + description + "</B>"), courrierCrLf, courrierLargeurLigne) + "\r\n";
  html += PiedCourrierHtml();
  // The labels and names added outside the description may hold accents, and the head announces
  // us-ascii, so the whole page is converted once more.
  return courrierAscii(html);
}

std::string TCourrierAssistance::Envoyer(IEnvoiCourrierAssistance& envoi, const TTextesAssistance& textes) {
  TMessageAssistance m;
  m.CodeProduit = VersionLogiciel.Produit();
  m.Identification = TVersionLogiciel::EnTexte(VersionLogiciel, true, 4, "Version");
  m.Destinataire = "<" + EMailDestinataire + ">";
  m.Sujet = Sujet();
  m.CorpsHtml = CorpsHtml(textes);
  if (!FichierJoint.empty()) {
    m.PieceJointe = FichierJoint;
    // The name under which the file is attached leaves out the work folder's path.
    m.NomPieceJointe = std::filesystem::path(FichierJoint).filename().string();
  }
  return envoi.Envoyer(m);
}

// ---------------------------------------------------------------------------
// The private work folder

std::string NomZipAssistance(const std::filesystem::path& base) {
  std::filesystem::path nom = base.filename();
  nom.replace_extension(".zip");
  std::string ascii = platform::LatinVersAscii(nom.string());
  for (char& c : ascii)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) c = '_';
  return ascii;
}

// ---------------------------------------------------------------------------
// The sending

bool EnvoyerBaseAssistance(IApplicationAssistance& application, IEnvoiCourrierAssistance& envoi,
                           TCourrierAssistance& courrier, const TTextesAssistance& textes,
                           const std::string& preselection) {
  if (!preselection.empty()) courrier.FichierBase = preselection;
  if (!application.AfficherDialogue(courrier)) return false;
  // The folder lives until this function returns, so the zip is still there when the mail is sent
  // and goes on every exit.
  TDossierTemporaireAssistance dossier;
  courrier.FichierJoint.clear();
  // A step of the attachment failed: said, then the user chooses to send without the base.
  const auto sansBase = [&](const char* cle) {
    application.Signaler(courrierTraduire(cle), true);
    if (!application.Demander(courrierTraduire("FicAffEnvoiBaseAssistanceEnvoyerSansBase"))) return false;
    courrier.FichierJoint.clear();
    courrier.FichierBase.clear();
    return true;
  };
  if (courrier.AvecBase && TCourrierAssistance::FichierExiste(courrier.FichierBase)) {
    std::string fichier = courrier.FichierBase;
    if (!dossier.Valide()) {
      if (!sansBase("FicAffEnvoiBaseAssistanceCompactageImpossible")) return false;
      fichier.clear();
    } else if (preselection.empty() && fichier == application.CheminBaseCourante()) {
      // The open base is copied first rather than zipped from its own file; a preselected file is
      // already a copy and skips this.
      if (application.BaseCouranteModifiee() &&
          application.Demander(courrierTraduire("FicAffEnvoiBaseAssistanceVoulezVousEnregistrerBase")))
        (void)application.EnregistrerBaseCourante();  // a failed save sends the last saved base
      const std::filesystem::path copie = dossier.Chemin() / std::filesystem::path(fichier).filename();
      // Both the answer and the file on disk are checked before the copy replaces the original
      // name.
      if (application.CopierBaseCourante(copie) && TCourrierAssistance::FichierExiste(copie.string())) {
        fichier = copie.string();
      } else {
        if (!sansBase("FicAffEnvoiBaseAssistanceCopieImpossible")) return false;
        fichier.clear();
      }
    }
    if (!fichier.empty()) {
      const std::filesystem::path zip = dossier.Chemin() / NomZipAssistance(fichier);
      application.AfficherAttente(courrierTraduire("FicAffEnvoiBaseAssistanceCompactageBaseCours"));
      const std::array<std::filesystem::path, 1> fichiers{std::filesystem::path(fichier)};
      const TResultatArchive r = EcrireArchive(zip, fichiers);
      application.MasquerAttente();
      std::vector<TMembreArchive> membres;
      // The zip is read back and must list exactly one member before it is attached; a write
      // reported as successful is not enough.
      if (r.Reussi() && ListerArchive(zip, membres).Reussi() && membres.size() == 1) {
        courrier.FichierJoint = zip.string();
      } else if (!sansBase("FicAffEnvoiBaseAssistanceCompactageImpossible")) {
        return false;
      }
    }
  }
  application.AfficherAttente(courrierTraduire("WinEnvoiBaseAssistanceEnvoiEnCours"));
  const std::string erreur = courrier.Envoyer(envoi, textes);
  application.MasquerAttente();
  if (erreur.empty())
    application.Signaler(courrierTraduire("FicAffEnvoiBaseAssistanceCourrierEnvoye"), false);
  else
    application.Signaler(erreur, true);
  // The zip disappears with the work folder on return, so the message must not keep its path.
  courrier.FichierJoint.clear();
  return erreur.empty();
}

}  // namespace brevanor
