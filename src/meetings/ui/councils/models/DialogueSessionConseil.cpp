// The council session dialog's rules.
#include "meetings/ui/councils/models/DialogueSessionConseil.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/establishment/HorairesSession.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr double dscJoursMax = 31;
constexpr double dscMinute = 1.0 / 1440;

// The minutes of a time of day (rounded), and back.
std::int32_t dscMinutes(double horaire) { return static_cast<std::int32_t>(std::lround(horaire * 1440)); }

std::string dscHeuresMinutes(std::uint32_t minutes) {
  const std::uint32_t h = minutes / 60, m = minutes % 60;
  std::string t = std::to_string(h) + "h";
  if (m != 0) t += (m < 10 ? "0" : "") + std::to_string(m);
  return t;
}

std::string dscMessage(TResultatParCode* r) {
  std::string m = r != nullptr ? r->Message() : std::string();
  delete r;
  return m;
}

}  // namespace

TModeleDialogueSession::TModeleDialogueSession(TNetBase* base, IServicesSessionsConseil* services,
                                               std::uint32_t session, std::uint8_t focus)
    : Base(base), Services(services), Session(session), ChampFocus(focus) {
  const TGrilleSemaine g = GrilleDeBase(base);
  P = std::max<std::uint32_t>(g.PasParHeure, 1);
  H = g.HeuresParJour();
  L = static_cast<std::uint32_t>(std::max<std::int32_t>(dscMinutes(g.LongueurHeure), 1));
  HeuresOffertes = std::min<std::uint32_t>(1440 / L, H);
  Decalage = H > HeuresOffertes ? H - HeuresOffertes : 0;
  if (Session != 0 && TSessionConseil::LireArticle(base, session, Article)) {
    SansConseil = TConseilDeClasse::DeSession(base, session).empty();
    const std::uint32_t s = Article.PlacesParSequence;
    if (s != 1 && s != 2 && s != 4 && s != 6) Article.PlacesParSequence = 1;
    F = std::min((Article.PlaceRelativeAZoZ / P >= Decalage ? Article.PlaceRelativeAZoZ / P - Decalage : 0) * S(),
                 (H + 1) * S());
    E = F + N();
    for (const std::uint32_t h : HorairesDeSession(base, session)) {
      const TypeHoraireSession t = LireHoraireSession(base, h);
      if (t.PlaceDansJour < N() && t.PositionPlage <= HoraireFinPlage)
        Horaires[{t.PlaceDansJour, t.PositionPlage}] = t.Horaire - std::floor(t.Horaire);
    }
    FSauve = F, ESauve = E;
    return;
  }
  Session = 0;
  Article = TSessionConseil::ArticleVierge(base);
  EcrireTexteCourt(&Article.Libelle, LargeurLibelleSessionConseil, "");
  Article.DateFin = Article.DateDebut + 7;
  Article.PlacesParSequence = P;
  Article.DureeParJour = 2 * P;
  Article.DureeParDefaut = P;
  Article.NbMaxConseils = 0;
  Article.PlaceRelativeAZoZ = (H + Decalage) * P;
  F = H * S();
  E = F + N();
  Article.JoursDansSession = NombreJoursOuvresEntre(base, Article.DateDebut, Article.DateFin);
  CalculerHoraires();
}

bool TModeleDialogueSession::ResolutionActive(std::uint32_t s) const {
  if (!Creation() && !SansConseil) return false;
  switch (s) {
    case 1: return true;
    case 2: return L % 2 == 0;
    case 4: return L % 4 == 0 && S() != 6;
    case 6: return L % 6 == 0 && S() != 4;
    default: return false;
  }
}

std::string TModeleDialogueSession::LegendeResolution(std::uint32_t s) const {
  if (s == 1) return Formater(TraduireOuCle("FicSessiBtn1Place"), {TexteHeures()});
  const std::string n = std::to_string(s);
  return L % s == 0 ? n + " (" + dscHeuresMinutes(L / s) + ")" : n;
}

std::string TModeleDialogueSession::TexteHeures(std::uint32_t n) const { return dscHeuresMinutes(L * n); }

void TModeleDialogueSession::ChoisirResolution(std::uint32_t s) {
  if (s == S() || (s != 1 && s != 2 && s != 4 && s != 6)) return;
  Sauves.clear();
  F = s * (F / S());
  Article.DureeParJour = s * (N() / S());
  E = F + N();
  Article.DureeParDefaut = Creation() ? s : std::max<std::uint32_t>(s * (Article.DureeParDefaut / S()), 1);
  Article.PlacesParSequence = s;
  Horaires.clear();
  CalculerHoraires();
}

std::vector<std::string> TModeleDialogueSession::ItemsDebut() const {
  std::vector<std::string> items;
  const TypeInfosBase* infos = Base != nullptr && Base->Contexte() != nullptr
                                   ? InfosBases(*Base->Contexte(), Base->GetNumero())
                                   : nullptr;
  for (std::uint32_t h = 0; h <= H; ++h) {
    const double t = infos == nullptr ? 0
                     : h < H          ? HeurePlace(*infos, 0, (h + Decalage) * P)
                                      : HeurePlace(*infos, 1, (h + Decalage) * P - 1);
    items.push_back(FormaterHeure(t));
  }
  items.push_back(TraduireOuCle("FicSessionAuDela"));
  return items;
}

std::size_t TModeleDialogueSession::ItemDebut() const {
  return F % S() == 0 && F / S() <= H ? F / S() : H + 1;
}

void TModeleDialogueSession::ChoisirDebut(std::size_t k) {
  if (k > H || k * S() == F) return;
  SauverHoraires();
  F = static_cast<std::uint32_t>(k) * S();
  E = F + N();
  Article.PlaceRelativeAZoZ = (static_cast<std::uint32_t>(k) + Decalage) * P;
  CalculerHoraires();
}

std::vector<std::string> TModeleDialogueSession::ItemsDuree() const {
  std::vector<std::string> items;
  for (std::uint32_t n = 1; n <= std::min<std::uint32_t>(24, 1440 / L); ++n) items.push_back(std::to_string(n));
  return items;
}

void TModeleDialogueSession::ChoisirDuree(std::size_t k) {
  const std::uint32_t n = (static_cast<std::uint32_t>(k) + 1) * S();
  if (n == N()) return;
  SauverHoraires();
  Article.DureeParJour = n;
  E = F + N();
  Article.DureeParDefaut = std::min(Article.DureeParDefaut, N());
  CalculerHoraires();
}

std::vector<std::string> TModeleDialogueSession::ItemsDureeConseil() const {
  std::vector<std::string> items;
  for (std::uint32_t d = 1; d <= N(); ++d) items.push_back(dscHeuresMinutes(d * L / S()));
  return items;
}

void TModeleDialogueSession::DefinirNom(const std::string& texte) {
  const std::string nom = TexteCoupe(texte, LargeurLibelleSessionConseil);
  EcrireTexteCourt(&Article.Libelle, LargeurLibelleSessionConseil, nom);
  const std::uint32_t autre = nom.empty() ? 0 : TSessionConseil::Chercher(Base, nom);
  NomDejaPris = autre != 0 && (Creation() || autre != Session);
}

void TModeleDialogueSession::DefinirDebut(double date) {
  Article.DateDebut = std::floor(date);
  if (Article.DateDebut > Article.DateFin) Article.DateFin = Article.DateDebut;
  if (Article.DateFin - Article.DateDebut > dscJoursMax) Article.DateFin = Article.DateDebut + dscJoursMax;
}

void TModeleDialogueSession::DefinirFin(double date) {
  Article.DateFin = std::floor(date);
  if (Article.DateFin < Article.DateDebut) Article.DateDebut = Article.DateFin;
  if (Article.DateFin - Article.DateDebut > dscJoursMax) {
    Servir().Information(TraduireOuCle("FicListeSessionEtConseilDureeDeUnMois"));
    Article.DateFin = Article.DateDebut + dscJoursMax;
  }
}

void TModeleDialogueSession::DefinirMaximum(const std::string& texte) {
  const std::string t = TexteCoupe(texte, 3);
  std::int32_t n = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return;
    n = n * 10 + (c - '0');
  }
  Article.NbMaxConseils = n;
}

double TModeleDialogueSession::Horaire(std::uint32_t rang, std::uint8_t bord) const {
  const auto it = Horaires.find({rang, bord});
  return it != Horaires.end() ? it->second : 0;
}

std::string TModeleDialogueSession::TexteHoraire(std::uint32_t rang, std::uint8_t bord) const {
  const double h = Horaire(rang, bord);
  return h > 0 ? FormaterHeure(h) : std::string();
}

void TModeleDialogueSession::SaisirHoraire(std::uint32_t rang, std::uint8_t bord,
                                           const std::optional<std::string>& saisie, bool sansRepercussion) {
  if (!saisie || rang >= N() || bord > HoraireFinPlage) return;
  const std::string texte = TexteCoupe(*saisie, 5);
  if (texte.empty()) {
    Horaires[{rang, bord}] = 0;
    return;
  }
  const double nouveau = HoraireDeTexte(texte);
  if (nouveau <= 0 || dscMinutes(nouveau) > 23 * 60 + 59) return;
  const double ancien = Horaire(rang, bord);
  if (ancien <= 0 || sansRepercussion) {
    Horaires[{rang, bord}] = nouveau;
  } else {
    const double ecart = nouveau - ancien;
    for (auto& [cle, h] : Horaires) {
      const bool deplace = cle.second == HoraireDebutPlage ? cle.first > rang : cle.first >= rang;
      if (h > 0 && deplace) h = std::clamp(h + ecart, dscMinute, 1 - dscMinute);
    }
    Horaires[{rang, bord}] = nouveau;
  }
  // The neighbour edge takes the same time when it has none.
  if (bord == HoraireDebutPlage && rang > 0 && Horaire(rang - 1, HoraireFinPlage) <= 0)
    Horaires[{rang - 1, HoraireFinPlage}] = nouveau;
  if (bord == HoraireFinPlage && rang + 1 < N() && Horaire(rang + 1, HoraireDebutPlage) <= 0)
    Horaires[{rang + 1, HoraireDebutPlage}] = nouveau;
}

std::vector<std::string> TModeleDialogueSession::JoursGrille() const {
  const TGrilleSemaine g = GrilleDeBase(Base);
  std::vector<std::string> jours;
  for (std::uint32_t j = 0; j < g.JoursOuvres.size(); ++j)
    if (g.JoursOuvres[j])
      jours.push_back(Base != nullptr && Base->Contexte() != nullptr ? TJoursOuvres::NomJour(*Base->Contexte(), j, false)
                                                                     : std::to_string(j + 1));
  return jours;
}

std::uint32_t TModeleDialogueSession::LignesGrille() const {
  return std::max({HeuresOffertes * S(), E, (H + 1) * S() + N()});
}

std::string TModeleDialogueSession::TitreLigne(std::uint32_t ligne) const {
  if (ligne % S() != 0 || ligne / S() > H) return {};
  return ItemsDebut()[ligne / S()];
}

std::vector<std::string> TModeleDialogueSession::TextesBandeau() const {
  std::vector<std::string> textes;
  for (std::uint32_t k = 0; k < N(); k += S()) textes.push_back(TexteHoraire(k, HoraireDebutPlage));
  textes.push_back(N() > 0 ? TexteHoraire(N() - 1, HoraireFinPlage) : std::string());
  return textes;
}

std::pair<std::uint32_t, std::uint32_t> TModeleDialogueSession::PlageGlissee(TBordSession bord,
                                                                             std::int32_t lignes) const {
  // Whole course hours, the nearest to the rows dragged.
  const std::int64_t s = S();
  const std::int64_t heures = (lignes >= 0 ? lignes + s / 2 : lignes - s / 2) / s;
  const std::int64_t f = F, e = E, jour = std::min<std::int64_t>(24, 1440 / L) * s;
  switch (bord) {
    case TBordSession::Haut: {
      const std::int64_t haut = std::clamp(f + heures * s, std::max<std::int64_t>(0, e - jour), e - s);
      return {static_cast<std::uint32_t>(haut), E};
    }
    case TBordSession::Bas: {
      const std::int64_t bas = std::clamp(e + heures * s, f + s, f + jour);
      return {F, static_cast<std::uint32_t>(bas)};
    }
    case TBordSession::Tout: {
      const std::int64_t haut = std::clamp<std::int64_t>(f + heures * s, 0, (static_cast<std::int64_t>(H) + 1) * s);
      return {static_cast<std::uint32_t>(haut), static_cast<std::uint32_t>(haut + e - f)};
    }
  }
  return {F, E};
}

bool TModeleDialogueSession::Glisser(TBordSession bord, std::int32_t lignes) {
  const auto [haut, bas] = PlageGlissee(bord, lignes);
  if (haut == F && bas == E) return false;
  SauverHoraires();
  F = haut;
  E = bas;
  Article.DureeParJour = E - F;
  Article.DureeParDefaut = std::clamp<std::uint32_t>(Article.DureeParDefaut, 1, N());
  if (bord != TBordSession::Bas) Article.PlaceRelativeAZoZ = (F / S() + Decalage) * P;
  CalculerHoraires();
  return true;
}

bool TModeleDialogueSession::HorairesIncomplets() const {
  for (std::uint32_t k = 0; k < N(); ++k)
    if (Horaire(k, HoraireDebutPlage) <= 0 || Horaire(k, HoraireFinPlage) <= 0) return true;
  return false;
}

void TModeleDialogueSession::SauverHoraires() {
  Sauves.clear();
  for (const auto& [cle, h] : Horaires) Sauves[{FSauve + cle.first, cle.second}] = h;
}

double TModeleDialogueSession::HoraireParDefaut(std::uint32_t ligne, std::uint8_t bord) const {
  const TypeInfosBase* infos = Base != nullptr && Base->Contexte() != nullptr
                                   ? InfosBases(*Base->Contexte(), Base->GetNumero())
                                   : nullptr;
  if (infos == nullptr || ligne >= HeuresOffertes * S()) return 0;
  const std::uint32_t j = ligne + S() * Decalage;
  if (S() == P) return HeurePlace(*infos, bord, j);
  const std::uint32_t indice = bord == HoraireDebutPlage ? ligne : ligne + 1;
  const bool pleine = S() == 1 || (P == 1 && indice % S() == 0) || (P != 1 && S() >= 2 && indice % (S() / 2) == 0);
  if (!pleine) return 0;
  return bord == HoraireDebutPlage ? HeurePlace(*infos, 0, j * P / S()) : HeurePlace(*infos, 1, (j + 1) * P / S() - 1);
}

void TModeleDialogueSession::CalculerHoraires() {
  std::map<std::pair<std::uint32_t, std::uint8_t>, double> calcules;
  for (std::uint32_t i = F; i < E; ++i)
    for (const std::uint8_t bord : {HoraireDebutPlage, HoraireFinPlage}) {
      const auto sauve = Sauves.find({i, bord});
      calcules[{i - F, bord}] = sauve != Sauves.end() ? sauve->second : HoraireParDefaut(i, bord);
    }
  Horaires = std::move(calcules);
  FSauve = F, ESauve = E;
}

bool TModeleDialogueSession::Valider() {
  if (Servir().Consultation() || !ValidationPossible()) return false;
  const double debut = Article.DateDebut, fin = Article.DateFin;
  const char* refus = NomDejaPris                              ? "FicRessoNomDejaDansListe"
                      : !EstJourOuvreSession(Base, debut)      ? "FicSessiDateDebutNeCorrespondPas"
                      : !EstJourOuvreSession(Base, fin)        ? "FicSessiDateFinNeCorrespondPas"
                      : EstJourFerieSession(Base, debut)       ? "FicSessiDateDebutJourFerie"
                      : EstJourFerieSession(Base, fin)         ? "FicSessiDateFinJourFerie"
                                                               : nullptr;
  if (refus != nullptr) {
    Servir().Information(TraduireOuCle(refus));
    return false;
  }
  if (Creation() && HorairesIncomplets() &&
      Servir().Question(TraduireOuCle("FicSessiHoraireIncomplet") + " " + TraduireOuCle("FicSessiVoulezVousSaisir")))
    return false;
  Article.JoursDansSession = NombreJoursOuvresEntre(Base, debut, fin);
  Article.PlacesDansSession = Article.JoursDansSession * static_cast<std::int32_t>(N());
  if (!Enregistrer()) return false;
  Servir().SignalerModification();
  const std::uint32_t s = Creation() ? Creee : Session;
  if (s == ContexteSessionsConseil(Base).SessionConseilCourante || Creation()) {
    ContexteSessionsConseil(Base).SessionConseilCourante = s;
    DefinirDomaineSessionConseil(Base, debut, fin);
  }
  Servir().ActualiserAffichages();
  return true;
}

bool TModeleDialogueSession::Enregistrer() {
  std::string message;
  const auto labels = [&](std::uint32_t session) {
    TResultatParCode* r = nullptr;
    if (!SupprimerHorairesSession(Base, HorairesDeSession(Base, session), &r)) return message = dscMessage(r), false;
    delete r;
    for (const auto& [cle, h] : Horaires) {
      r = nullptr;
      if (!CreerHoraireSession(Base, session, cle.first, cle.second, h, &r)) return message = dscMessage(r), false;
      delete r;
    }
    return true;
  };
  std::uint32_t cree = 0;
  const bool fait = EssayerDansTransaction(Base, [&] {
    TResultatParCode* r = nullptr;
    if (Creation()) {
      if (!CreerSessionConseilSurModele(Base, Article, &r, 0, &cree) || cree == 0) return message = dscMessage(r), false;
      delete r;
      r = nullptr;
      if (!CreerCoursGenantsPourSession(Base, cree, &r)) return message = dscMessage(r), false;
      delete r;
      return labels(cree);
    }
    // The name is a key of the record: its own order renames it (refused when taken).
    if (TSessionConseil::GetLibelle(Base, Session) != Nom()) {
      if (!ModifierLibelleSessionConseil(Base, Session, Nom(), &r)) return message = dscMessage(r), false;
      delete r;
      r = nullptr;
    }
    if (!TSessionConseil::Existe(Base, Session) || !ModifierSessionEtConseils(Base, Session, Article, Servir()))
      return false;
    return labels(Session);
  });
  if (!fait) {
    if (!message.empty()) Servir().Information(message);
    return false;
  }
  Creee = cree;
  return true;
}

}  // namespace brevanor
