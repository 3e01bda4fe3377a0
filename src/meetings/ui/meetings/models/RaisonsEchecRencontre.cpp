// The meetings' failure reasons and their analysers.
#include "meetings/ui/meetings/models/RaisonsEchecRencontre.h"

#include <bit>

#include "core/objects/Traduction.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/people/Responsables.h"

namespace brevanor {

namespace {

// Each analyser reads a meeting and its session, unites the unavailable minutes of those concerned
// and fills Raisons, answering true when it found a reason. Saturation compares sums of minutes
// person by person, while the crossed check walks the session minute by minute. A reason also
// exists as a number: Code packs it, RaisonEchecRencontreDepuisCode unpacks it into an object
// without base or resource, and TexteRaisonEchecRencontre does this for a meeting in the failed
// state. Packing and unpacking must keep the same layout.
constexpr TChaineDeRessource RS_PasAssezDePlaces{"RaisonEchecRencontre_RS_PasAssezDePlaces",
                                                 "Pas assez de places disponibles pour"};
constexpr TChaineDeRessource RS_LeProfesseur{"RaisonEchecRencontre_RS_LeProfesseur", "le professeur"};
constexpr TChaineDeRessource RS_LeResponsable{"RaisonEchecRencontre_RS_LeResponsable", "le responsable"};
constexpr TChaineDeRessource RS_UneRessource{"RaisonEchecRencontre_RS_UneRessource", "une ressource"};
constexpr TChaineDeRessource RS_DiminuerIntervalle{"RaisonEchecRencontre_RS_DiminuerIntervalle",
                                                   "(diminuer la durée inter-rencontres?)"};
constexpr TChaineDeRessource RS_IndispoCroisee{
    "RaisonEchecRencontre_RS_IndispoCroisee",
    "Pas assez de disponibilités communes entre session, professeur et responsable"};

// These values go into byte 1 of the saturation code, so renumbering them would change what codes
// already stored on meetings mean.
constexpr std::uint8_t GenreRaisonProfesseur = 0, GenreRaisonResponsable = 1;

// Gives an empty name without a base, for number 0 or when the record cannot be read, so a reason
// rebuilt from a code still has a text.
std::string recNomResponsable(TNetBase* base, std::uint32_t responsable) {
  TypeResponsable r;
  return base != nullptr && responsable != 0 && TAccesResponsables::LireArticle(base, responsable, r) ? LireTexteCourt(&r.Nom)
                                                                                                : std::string();
}

// The minutes of the session's window that the set holds.
std::int64_t recMinutesIndisponibles(const TIndisponibiliteRencontre& e, const TypeSessionRencontre& s) {
  // The window is cut to the day, from minute 0 to MinutesParJour excluded, before a minute is
  // narrowed to 16 bits. A session starting at 1080 for 120 minutes tests 1080 to 1199.
  std::int64_t n = 0;
  for (std::int32_t m = std::max(0, s.DebutSession); m < std::min(s.DebutSession + s.Duree, MinutesParJour); ++m)
    n += TMethodesIndisponibiliteRencontre::Indisponible(e, static_cast<std::uint16_t>(m)) ? 1 : 0;
  return n;
}

}  // namespace

// A guardian short of minutes because of the gaps gives 2 + 256 + 65536 = 65794. The kind is one
// byte, at most 255 x 256, so it cannot spill into the gap flag.
std::uint32_t TRaisonEchecRencontreParSaturation::Code() const {
  return CodeSaturation + static_cast<std::uint32_t>(GenreRessource) * 256u + (Intervalle ? 65536u : 0u);
}

std::string TRaisonEchecRencontreParSaturation::Texte() const {
  std::string t = TexteRessource(RS_PasAssezDePlaces) + " ";
  // The name needs both the base and a resource number; a reason rebuilt from a code has neither
  // and names only the kind of resource.
  if (GenreRessource == GenreRaisonProfesseur)
    t += TexteRessource(RS_LeProfesseur) + " " + (Base != nullptr && Ressource != 0 ? TAccesProfesseurs::GetNom(Base, Ressource) : "");
  else if (GenreRessource == GenreRaisonResponsable)
    t += TexteRessource(RS_LeResponsable) + " " + recNomResponsable(Base, Ressource);
  else
    t += TexteRessource(RS_UneRessource);
  if (Intervalle) t += " " + TexteRessource(RS_DiminuerIntervalle);
  return t;
}

std::string TRaisonEchecRencontreParIndispoCroisee::Texte() const { return TexteRessource(RS_IndispoCroisee); }

// Reads back what Code packed: 65794 has low byte 2, byte 1 equal to 1 (guardian) and byte 2 equal
// to 1 (gap). The caller owns the result and must expect null.
std::unique_ptr<TRaisonEchec> RaisonEchecRencontreDepuisCode(std::uint32_t code) {
  switch (code & 0xFFu) {
    case TRaisonEchecRencontreToutEssaye::CodeToutEssaye: return std::make_unique<TRaisonEchecRencontreToutEssaye>();
    case TRaisonEchecRencontreParSaturation::CodeSaturation:
      return std::make_unique<TRaisonEchecRencontreParSaturation>(nullptr, static_cast<std::uint8_t>(code >> 8), 0,
                                                                  ((code >> 16) & 0xFFu) != 0);
    case TRaisonEchecRencontreParIndispoCroisee::CodeIndispoCroisee:
      return std::make_unique<TRaisonEchecRencontreParIndispoCroisee>();
    default: return nullptr;
  }
}

std::string TexteRaisonEchecRencontre(TNetBase* base, std::uint32_t rencontre) {
  TypeRencontre r;
  if (!TRencontre::LireArticle(base, rencontre, r) || r.Etat != EtatRencontreEchec) return {};
  const std::unique_ptr<TRaisonEchec> raison = RaisonEchecRencontreDepuisCode(r.RaisonEchec);
  return raison != nullptr ? raison->Texte() : std::string();
}

// Adds at most one reason per person, the teacher first and then the guardians, so Raisons may
// hold several. A missing meeting or session, or a session without length, proves nothing and
// gives false.
bool TAnalyseurEchecRencontreParSaturation::Analyser(std::uint32_t rencontre) {
  Raisons.clear();
  TypeRencontre r;
  TypeSessionRencontre s;
  if (!TRencontre::LireArticle(Base, rencontre, r) ||
      !TSessionRencontre::LireArticle(Base, r.PointeurSessionRencontre, s) || s.Duree <= 0)
    return false;
  const std::uint32_t session = r.PointeurSessionRencontre;
  const TIndisponibiliteRencontre propre = TDisponibiliteRencontre::Ensemble(Base, session, GER_SessionRencontre, session);
  // Uniting the session's own set with the person's counts a minute blocked in both just once.
  const auto verifier = [&](std::uint8_t genre, std::uint32_t ressource) {
    const TIndisponibiliteRencontre e = TMethodesIndisponibiliteRencontre::Reunir(
        propre, TDisponibiliteRencontre::Ensemble(Base, session,
                                                  genre == GenreRaisonProfesseur ? GER_Professeur : GER_Responsable,
                                                  ressource));
    // The free minutes: never below 0, whatever the sets hold.
    const std::int64_t d = s.Duree, a = std::max<std::int64_t>(0, d - recMinutesIndisponibles(e, s));
    // n counts the meetings that claim time and t adds up their lengths.
    std::int64_t n = 0, t = 0;
    const std::vector<std::uint32_t> rencontres = genre == GenreRaisonProfesseur
                                                      ? RencontresDeProfesseurDansSession(Base, ressource, session)
                                                      : RencontresDeResponsableDansSession(Base, ressource, session);
    for (const std::uint32_t m : rencontres) {
      TypeRencontre o;
      if (!TRencontre::LireArticle(Base, m, o) || TRencontre::RencontreNonVoulue(o)) continue;
      // Other meetings weigh in only once placed; the examined one counts although it has no place
      // yet, since the question is whether it still fits.
      if (m != rencontre && !TRencontre::EstPlacee(o)) continue;
      ++n, t += o.Duree;
    }
    // Lengths alone already exceed the free minutes, so the gap is not looked at and the reason
    // goes without its flag.
    if (t > a) {
      Raisons.push_back(std::make_shared<TRaisonEchecRencontreParSaturation>(Base, genre, ressource, false));
    } else if (n > 0) {
      const std::int64_t g = genre == GenreRaisonProfesseur ? s.DureeInterRencontresProfesseurs
                                                            : s.DureeInterRencontresResponsables;
      // n meetings need n - 1 gaps, and one minute per full hour of session is taken off the free
      // ones. With 180 free minutes out of 180, meetings of 15 and gaps of 5, nine need 135 + 40 =
      // 175 against 177 and pass; ten need 150 + 45 = 195 and give the reason.
      if (a - d / 60 < t + g * (n - 1))
        Raisons.push_back(std::make_shared<TRaisonEchecRencontreParSaturation>(Base, genre, ressource, true));
    }
  };
  if (r.PointeurProfesseur != 0) verifier(GenreRaisonProfesseur, r.PointeurProfesseur);
  for (const std::uint32_t g : ResponsablesDeRencontre(Base, rencontre)) verifier(GenreRaisonResponsable, g);
  return !Raisons.empty();
}

// Unites all the sets first, then looks for one stretch that suits everybody; finding it disproves
// the reason and ends the search at once.
bool TAnalyseurEchecRencontreParIndispoCroisee::Analyser(std::uint32_t rencontre) {
  Raisons.clear();
  TypeRencontre r;
  TypeSessionRencontre s;
  if (!TRencontre::LireArticle(Base, rencontre, r) ||
      !TSessionRencontre::LireArticle(Base, r.PointeurSessionRencontre, s))
    return false;
  const std::uint32_t session = r.PointeurSessionRencontre;
  using M = TMethodesIndisponibiliteRencontre;
  TIndisponibiliteRencontre e = TDisponibiliteRencontre::Ensemble(Base, session, GER_SessionRencontre, session);
  e = M::Reunir(e, TDisponibiliteRencontre::Ensemble(Base, session, GER_Professeur, r.PointeurProfesseur));
  for (const std::uint32_t g : ResponsablesDeRencontre(Base, rencontre))
    e = M::Reunir(e, TDisponibiliteRencontre::Ensemble(Base, session, GER_Responsable, g));
  e = M::Reunir(e, TDisponibiliteRencontre::Ensemble(Base, session, GER_Rencontre, rencontre));
  // A run of free minutes as long as the meeting, restarting at every full hour.
  std::uint32_t suite = 0;
  for (std::int32_t m = std::max(0, s.DebutSession); m < std::min(s.DebutSession + s.Duree, MinutesParJour); ++m) {
    // A 20-minute meeting with 10:50 to 11:10 free gets two runs of 10 and fails, while 10:35 to
    // 11:00 reaches 20 at minute 10:54. A meeting longer than 60 minutes can never succeed here.
    if (m % 60 == 0) suite = 0;
    suite = M::Indisponible(e, static_cast<std::uint16_t>(m)) ? 0 : suite + 1;
    if (suite >= r.Duree) return false;
  }
  Raisons.push_back(std::make_shared<TRaisonEchecRencontreParIndispoCroisee>());
  return true;
}

// Builds new analysers on each call and hands them to the caller; they share the base pointer,
// which must outlive them.
std::vector<std::unique_ptr<TAnalyseurEchec>> TAnalyseursEchecRencontresBase::CreerAnalyseurs() {
  std::vector<std::unique_ptr<TAnalyseurEchec>> a;
  a.push_back(std::make_unique<TAnalyseurEchecRencontreParSaturation>(Base));
  a.push_back(std::make_unique<TAnalyseurEchecRencontreParIndispoCroisee>(Base));
  return a;
}

}  // namespace brevanor
