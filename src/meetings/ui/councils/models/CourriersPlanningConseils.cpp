// The mails of the council plannings.
#include "meetings/ui/councils/models/CourriersPlanningConseils.h"

#include <algorithm>
#include <array>

#include "kernel/Traduire.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/people/Responsables.h"
#include "platform/Courrier.h"
#include "print/timetables/AdressesEmailEmploi.h"

namespace brevanor {

namespace {


// The texts of a recipient kind (staff share the teachers' slot).
const TTextesEmailImp& cpcTextes(const TOptionsCibleEmailZOK& o, std::uint8_t genre) {
  return o.Textes[genre < o.Textes.size() ? genre : static_cast<std::size_t>(destProfesseurs)];
}

}  // namespace

std::string TexteBaliseConseil(std::uint8_t b) {
  return TexteBaliseImp(static_cast<TBaliseImp>(b));
}

std::string AdresseParticipant(std::string_view brute) {
  std::string a = AdresseSansControleImp(brute);
  const auto blanc = [](unsigned char c) { return c == ' ' || c == '\t'; };
  while (!a.empty() && blanc(static_cast<unsigned char>(a.front()))) a.erase(a.begin());
  while (!a.empty() && blanc(static_cast<unsigned char>(a.back()))) a.pop_back();
  return platform::AdresseCourrierValide(a) ? a : std::string();
}

std::string AdresseParticipant(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  switch (genre) {
    case 0: {
      TypeProfesseur p;
      return TAccesProfesseurs::LireArticle(base, numero, p) ? AdresseParticipant(LireTexteCourt(&p.EMail)) : std::string();
    }
    case 1: {
      TypePresidentConseil p;
      return TPresidentsConseil::LireArticle(base, numero, p) ? AdresseParticipant(LireTexteCourt(&p.EMail)) : std::string();
    }
    case 2: {
      TypeEleve e;
      return TEleve::LireArticle(base, numero, e) ? AdresseParticipant(LireTexteCourt(&e.Email)) : std::string();
    }
    case 3: {
      TypeResponsable r;
      return TAccesResponsables::LireArticle(base, numero, r) ? AdresseParticipant(LireTexteCourt(&r.EMail)) : std::string();
    }
    case 4: {
      TypeAutreParticipantConseil a;
      return TAutreParticipantConseil::LireArticle(base, numero, a) ? AdresseParticipant(LireTexteCourt(&a.Email))
                                                                    : std::string();
    }
    default: return {};
  }
}

std::string EchapperHtml(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (const char c : texte) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

std::string RemplacerBalises(std::string_view texte, std::string_view nom, bool html) {
  const std::string valeur = html ? EchapperHtml(platform::SansControleCourrier(nom)) : platform::SansControleCourrier(nom);
  std::string r(texte);
  for (const std::uint8_t b : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{4}, BaliseNomPersonnel}) {
    const std::string balise = TexteBaliseConseil(b);
    for (std::size_t p = r.find(balise); p != std::string::npos; p = r.find(balise, p + valeur.size()))
      r.replace(p, balise.size(), valeur);
  }
  return r;
}

std::string TexteVersHtml(std::string_view texte) {
  std::string r;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
      r += "<BR>";
      ++i;
    } else if (texte[i] == '\n') {
      r += "<BR>";
    } else {
      r += texte[i];
    }
  }
  return r;
}

std::string NomImagePlanning(std::string_view nom, std::uint32_t page) {
  std::string base = NomPieceJointeImp(nom, "");
  while (!base.empty() && base.back() == '.') base.pop_back();
  const std::string suffixe = "_" + std::to_string(page) + ".png";
  if (base.size() + suffixe.size() > 100) base.resize(100 - suffixe.size());
  return base + suffixe;
}

std::vector<TParticipantCourrier> FiltrerParticipants(const std::vector<TParticipantCourrier>& participants,
                                                      std::uint8_t genresChoisis, std::uint8_t mode, bool pourMail) {
  if (!pourMail && mode == 2) return participants;
  if (!pourMail && mode == 0) return {};
  if ((genresChoisis & (BitDestinataire(destAutres) | BitDestinataire(destResponsables))) != 0) return participants;
  std::vector<TParticipantCourrier> gardes;
  for (const TParticipantCourrier& p : participants)
    if (p.Adresse.empty() != pourMail) gardes.push_back(p);
  return gardes;
}

TAutresDestinataires AutresDestinataires(const std::string& texte) {
  TAutresDestinataires r;
  std::string courant;
  const auto finir = [&] {
    std::string a = courant;
    courant.clear();
    while (!a.empty() && (a.front() == ' ' || a.front() == '\t')) a.erase(a.begin());
    while (!a.empty() && (a.back() == ' ' || a.back() == '\t')) a.pop_back();
    if (a.empty()) return;
    const std::string valide = AdresseParticipant(a);
    if (!valide.empty() && valide == a) r.Valides.push_back(valide);
    else r.Rejetes.push_back(platform::SansControleCourrier(a));
  };
  for (const char c : texte) {
    if (c == ';' || c == ',') finir();
    else courant += c;
  }
  finir();
  return r;
}

std::string NomVersionImprimable(std::string_view titre, std::string_view nom, std::uint8_t typeDocument) {
  std::string t = RemplacerBalises(titre, nom, false);
  if (t.size() > 200) {
    std::size_t fin = 200;
    while (fin > 0 && (static_cast<unsigned char>(t[fin]) & 0xC0) == 0x80) --fin;
    t = t.substr(0, fin) + "...";
  }
  if (typeDocument == 0) return (t.empty() ? std::string() : t + " - ") + "Version Imprimable.mhtml";
  return (t.empty() ? std::string("Version Imprimable") : t) + ".pdf";
}

std::vector<TMessageEmailImp> GenererCourriers(const std::vector<TParticipantCourrier>& participants,
                                               const TOptionsCibleEmailZOK& options, std::uint32_t pagesParParticipant,
                                               TAutresDestinataires* rejetes) {
  std::vector<TMessageEmailImp> courriers;
  TAutresDestinataires autres;
  std::array<std::vector<std::string>, 3> listes;  // direct, copy, blind copy
  const std::string* textes[] = {&options.AdressesDirect, &options.AdressesEnCopie, &options.AdressesEnCopieCachee};
  for (std::size_t i = 0; i < listes.size(); ++i) {
    const TAutresDestinataires a = AutresDestinataires(*textes[i]);
    listes[i] = a.Valides;
    autres.Valides.insert(autres.Valides.end(), a.Valides.begin(), a.Valides.end());
    autres.Rejetes.insert(autres.Rejetes.end(), a.Rejetes.begin(), a.Rejetes.end());
  }
  if (rejetes != nullptr) *rejetes = autres;
  for (std::uint8_t k = 0; k < 8; ++k) {
    if (k > destPersonnels || (options.Destinataires() & (1u << k)) == 0) continue;
    for (const TParticipantCourrier& p : participants) {
      TMessageEmailImp m;
      m.Ressource = p.Numero;
      m.Genre = static_cast<TGenreDestinataireImp>(k);
      if (k == destAutres) {
        if (autres.Valides.empty()) break;
        m.Destinataires = listes[0], m.EnCopie = listes[1], m.EnCopieCachee = listes[2];
      } else {
        if (p.Adresse.empty()) continue;
        m.Destinataires = {p.Adresse};
      }
      const TTextesEmailImp& t = cpcTextes(options, k);
      m.Objet = RemplacerBalises(t.Objet, p.Nom, false);
      m.Contenu = TexteVersHtml(RemplacerBalises(t.Contenu, p.Nom, true));
      m.ContenuHtml = true;
      // The pictures in the body, the printable version attached (the run gives their files).
      if (options.ApercuDansEditeur) {
        for (std::uint32_t page = 1; page <= pagesParParticipant; ++page) m.Images.push_back(NomImagePlanning(p.Nom, page));
        m.AjusterImages = options.AjusterDansEditeur;
      }
      if (options.DocumentImprimable || !options.ApercuDansEditeur)
        m.Documents.emplace_back(std::string(), NomVersionImprimable(t.TitreDocument, p.Nom, options.TypeDocument));
      courriers.push_back(std::move(m));
    }
  }
  return courriers;
}

TExecutionCourriers ExecuterCourriers(const std::vector<TParticipantCourrier>& participants,
                                      const TOptionsCibleEmailZOK& options, std::uint32_t pagesParParticipant,
                                      IEnvoiEmailEmploi& envoi) {
  TExecutionCourriers r;
  const std::vector<TParticipantCourrier> mails = FiltrerParticipants(participants, options.Destinataires(), options.Mode, true);
  if (!mails.empty()) r.Courriers = GenererCourriers(mails, options, pagesParParticipant);
  // A run the sender answered in part keeps its mails: saying that none went would have them
  // sent again to those who got them.
  const bool envoye = !r.Courriers.empty() && (envoi.Envoyer(r.Courriers) || envoi.Envoyes() != 0);
  if (!envoye) r.Courriers.clear();
  if (options.Mode != 0)
    for (const TParticipantCourrier& p : options.Mode == 1 ? FiltrerParticipants(participants, options.Destinataires(), 1, false)
                                                           : participants)
      r.Imprimes.push_back(p.Numero);
  if (!envoye) r.Message = "Aucun courrier n'a été envoyé.";
  return r;
}

}  // namespace brevanor
