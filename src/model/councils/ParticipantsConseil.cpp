#include "model/councils/ParticipantsConseil.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kernel/Traduire.h"
#include "model/administration/Civilites.h"
#include "model/courses/LiensPersonnes.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetQo.h"

namespace brevanor {

namespace {

struct TGenreParticipant {
  const char* Table;
  const char* Libelle;  // the key of its translated label
  const char* Export;
  bool AvecCivilite;
  bool Trace;
  const char* ChampPrenom;  // guardians keep their first names in a field of their own
};
constexpr std::array<TGenreParticipant, NombreGenresParticipantConseil> pcGenres{{
    {"PROFESSEUR", "WinParticipantConseil/GenreProfesseur", "Professeur", false, false, "Prenom"},
    {"PRESIDENTCONSEIL", "WinParticipantConseil/GenrePresident", "President", true, true, "Prenom"},
    {"ELEVE", "WinParticipantConseil/GenreEleve", "Eleve", false, false, "Prenom"},
    {"RESPONSABLE", "WinParticipantConseil/GenreParentDEleve", "ParentDEleve", true, false, "Prenoms"},
    {"AUTREPARTICIPANTCONSEIL", "WinParticipantConseil/GenreAutre", "Autre", true, true, "Prenom"},
}};

// The genre's row for the tables: every value past the people tables is an other participant.
const TGenreParticipant& pcTable(std::uint8_t genre) { return pcGenres[genre < GPC_Autre ? genre : GPC_Autre]; }

std::string pcTexte(TNetBase* base, std::uint8_t genre, std::uint32_t numero, const char* champ) {
  std::string texte;
  TNetGenre* t = TParticipantConseil::Table(base, genre);
  return t != nullptr && LireTexteChampGenre(t, numero, champ, texte) ? texte : std::string();
}

}  // namespace

const char* TParticipantConseil::NomTable(std::uint8_t genre) { return pcTable(genre).Table; }

TNetGenre* TParticipantConseil::Table(TNetBase* base, std::uint8_t genre) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, NomTable(genre)) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

std::string TParticipantConseil::LibelleGenre(std::uint8_t genre) {
  genre &= 0x7F;
  std::string libelle;
  if (genre < NombreGenresParticipantConseil) TraduireCle(pcGenres[genre].Libelle, libelle);
  return libelle;
}

std::string TParticipantConseil::NomExport(std::uint8_t genre) {
  genre &= 0x7F;
  return genre < NombreGenresParticipantConseil ? pcGenres[genre].Export : "";
}

std::uint32_t TParticipantConseil::GetIdent(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return Existe(base, genre, numero) ? TNetQo::IdentDeNumeroDe(Table(base, genre), numero) : 0;
}

std::uint32_t TParticipantConseil::NumeroDIdent(TNetBase* base, std::uint8_t genre, std::uint32_t ident) {
  TNetGenre* t = Table(base, genre);
  return t != nullptr && ident != 0 ? TNetQo::NumeroDIdentDe(t, ident) : 0;
}

bool TParticipantConseil::Existe(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  TNetGenre* t = Table(base, genre);
  return t != nullptr && numero != 0 && t->Existe(numero);
}

bool TParticipantConseil::AllerA(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return Existe(base, genre, numero) && Table(base, genre)->AllerA(numero);
}

std::string TParticipantConseil::GetNom(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return pcTexte(base, genre, numero, "Nom");
}

std::string TParticipantConseil::GetPrenom(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return pcTexte(base, genre, numero, pcTable(genre).ChampPrenom);
}

std::string TParticipantConseil::GetLibelleCivilite(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  if (!pcTable(genre).AvecCivilite) return {};
  TNetGenre* t = Table(base, genre);
  std::uint32_t civilite = 0;
  std::string libelle;
  if (t == nullptr || !LireNombreChampGenre(t, numero, "Civilite", civilite) || civilite == 0) return {};
  TNetGenre* civilites = TableCivilite(base);
  return civilites != nullptr && LireTexteChampGenre(civilites, civilite, "Libelle", libelle) ? libelle
                                                                                             : std::string();
}

std::string TParticipantConseil::GetNomAvecCivilite(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  if (!Existe(base, genre, numero)) return {};
  return GetLibelleCivilite(base, genre, numero) + " " + GetNom(base, genre, numero);
}

std::string TParticipantConseil::Tracer(TNetBase* base, std::uint8_t genre, std::uint32_t numero,
                                        std::uint64_t champs, const std::string& suffixe, std::int32_t retrait,
                                        bool references, bool parIdent) {
  if (!Existe(base, genre, numero)) {
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "%*sParticipantConseil N°%u du genre '%s' inconnu", static_cast<int>(retrait),
                  "", numero, LibelleGenre(genre).c_str());
    return suffixe.empty() ? std::string(ligne) : std::string(ligne) + " " + suffixe;
  }
  if (!pcTable(genre).Trace) return {};
  return DecrireArticle(Table(base, genre), numero, champs, suffixe, retrait, references ? 1 : 0, parIdent);
}

TResultat* ModifierCivilitePersonneConseil(TOrdreDBReseauModal* o, std::uint32_t module,
                                           std::span<const TChampGenre> champs) {
  if (!o->GetErreurConversion() && o->GetCardinal(0) == 0) {
    const std::uint32_t vide = CiviliteVide(o->Base());
    if (vide != 0) o->SetCardinal(0, vide);
  }
  return ModifierReferenceGenre(o, module, champs);
}

TResultat* SupprimerPersonneConseil(TOrdreDBReseauModal* o, std::uint32_t module,
                                    std::span<const TLienPersonne* const> etapes) {
  auto* u = static_cast<TOrdreDBReseauUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  return o->TraiterForme(module, 9, n, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    for (const TLienPersonne* lien : etapes) SupprimerArticlesDePersonne(o, *lien, n);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

TResultat* FusionnerPersonneConseil(TNetGenre* table, void* source, TNetParametresFusion* parametres,
                                    std::uint32_t civilite, std::uint32_t ville, std::uint32_t pays) {
  for (auto [genre, v] : {std::pair{"VILLE", ville}, std::pair{"PAYS", pays}}) {
    std::uint32_t t = v;
    if (v != 0 && !TraduireReferenceFusion(parametres, genre, t)) return nullptr;
  }
  if (!TraduireReferenceFusion(parametres, "CIVILITE", civilite)) return nullptr;
  return FusionnerParCle(table, source, parametres);
}

TResultat* ModifierParticipantDansOrdre(TOrdreDBReseauModal* o, std::uint32_t module, const TChampGenre& genre,
                                        const TChampGenre& participant, std::int32_t indexUnique) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::uint32_t g = o->GetCardinal(0), p = o->GetCardinal(1);
  return o->TraiterForme(module, 4, n, [&] {
    if (o->GetErreurConversion() || g >= NombreGenresParticipantConseil ||
        !TParticipantConseil::Existe(o->Base(), static_cast<std::uint8_t>(g), p))
      LeverErreurParCode(11, p);
    o->AllerAExistant(n);
    auto* t = static_cast<TNetGenre*>(o->Table());
    std::vector<std::uint8_t> article(o->Tampon(), o->Tampon() + t->Genre().TailleMemoire);
    article[genre.Memoire] = static_cast<std::uint8_t>(g);
    std::memcpy(article.data() + participant.Memoire, &p, sizeof p);
    if (indexUnique != 0) {
      const std::uint32_t autre = t->ChercherCle(indexUnique, article.data());
      if (autre != 0 && autre != n) LeverErreurParCode(4, n);
    }
    if (!o->AvecEcriture()) return;
    std::memcpy(o->Tampon(), article.data(), article.size());
    o->EcrireModification(n);
  });
}

}  // namespace brevanor
