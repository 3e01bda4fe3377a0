// The service list of a forecast class over the service orders.
#include "forecast/windows/models/ServicesClassePrevListe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "core/objects/Duree.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"
#include "model/forecast/RelationsServicesClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The orders of the indexes the keys read: subjects by label then code, disciplines by label
// then name, weightings by value, forecast classes by name, MEF by code then second code.
constexpr std::int32_t scpIndexMatieres = 3, scpIndexDisciplines = 6, scpIndexPonderations = 4, scpIndexClasses = 3,
                       scpIndexMEF = 3;

std::map<std::uint32_t, std::uint32_t> scpRangs(TNetGenre* table, std::int32_t index) {
  std::map<std::uint32_t, std::uint32_t> rangs;
  if (table == nullptr) return rangs;
  std::uint32_t rang = 0;
  for (const std::uint32_t n : NumerosSelonIndex(table, index)) rangs[n] = ++rang;
  return rangs;
}

std::uint32_t scpRang(const std::map<std::uint32_t, std::uint32_t>& rangs, std::uint32_t n) {
  const auto i = rangs.find(n);
  return i != rangs.end() ? i->second : 0;
}

std::uint64_t scpSecondes(double jours) { return static_cast<std::uint64_t>(std::llround(std::max(0.0, jours) * 86400.0)); }

std::string scpDuree(TNetBase* base, double jours, bool zeroMontre) {
  std::string t;
  if ((zeroMontre || !TDuree::Egal(TDuree(jours), 0.0)) && base != nullptr && base->Contexte() != nullptr)
    TOutilDuree::FormaterDuree(*base->Contexte(), TDuree(jours), t);
  return t;
}

std::string scpTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t.empty() ? std::string(cle) : t;
}

}  // namespace

std::uint8_t NumeroColonneSCP(std::string_view identifiant) {
  for (std::uint8_t c = 0; c < NombreColonnesSCP; ++c)
    if (identifiant == IdentifiantsColonnesSCP[c]) return c;
  return NombreColonnesSCP;
}

std::uint8_t TriDeColonneSCP(std::string_view identifiant) {
  static constexpr std::uint8_t tris[NombreColonnesSCP] = {0, 1, 2, 3, 4, 5, 8, 6, 7, 9, 10};
  const std::uint8_t c = NumeroColonneSCP(identifiant);
  return c < NombreColonnesSCP ? tris[c] : 0;
}

TInfosAffichageServiceClassePrev::TInfosAffichageServiceClassePrev(TNetBase* base, IServicesDetailMEF* services)
    : Base(base), Services(services) {}

bool TInfosAffichageServiceClassePrev::Consultation() {
  return Base == nullptr || Base->GetModeOuverture() == GOF_LectureSeule || Servir().ConsultationSeule();
}

void TInfosAffichageServiceClassePrev::SetClassePrev(std::uint32_t classe) {
  ClassesListees = {classe};
  Remplir();
}

void TInfosAffichageServiceClassePrev::Remplir() {
  Lignes.clear();
  const auto classes = scpRangs(TClassePrev::Table(Base), scpIndexClasses);
  for (const std::uint32_t classe : ClassesListees) {
    if (!TClassePrev::Existe(Base, classe)) continue;
    for (const std::uint32_t pere : TClassePrev::Services(Base, classe, false)) {
      TypeServiceClassePrev s;
      if (!TServicesClassePrev::Lire(Base, pere, s) || s.EstPere == 0) continue;
      const std::vector<std::uint32_t> fils = ServicesClassePrevFils(Base, pere);
      Lignes.push_back({.Service = pere, .ServicePere = pere, .PositionClasse = scpRang(classes, classe),
                        .AvecFils = !fils.empty()});
      for (const std::uint32_t f : fils)
        Lignes.push_back({.Service = f, .ServicePere = pere, .PositionClasse = scpRang(classes, classe)});
    }
  }
  CalculerCles();
}

void TInfosAffichageServiceClassePrev::SetTri(std::uint8_t tri) {
  Tri = tri;
  CalculerCles();
}

void TInfosAffichageServiceClassePrev::CalculerCles() {
  const auto matieres = scpRangs(TMatiere::Table(Base), scpIndexMatieres);
  const auto disciplines = scpRangs(TDiscipline::Table(Base), scpIndexDisciplines);
  const auto ponderations = scpRangs(TPonderation::Table(Base), scpIndexPonderations);
  for (TLigneServiceClassePrev& l : Lignes) {
    TypeServiceClassePrev p;
    (void)TServicesClassePrev::Lire(Base, l.ServicePere, p);
    std::uint64_t valeur = 0;
    switch (Tri) {
      case 0: valeur = p.Desactive != 0 ? 1 : 0; break;
      case 2: valeur = p.ModaliteDElection; break;
      case 3: valeur = scpRang(disciplines, p.Discipline); break;
      // Signed headcounts kept in order.
      case 4: valeur = static_cast<std::uint64_t>(static_cast<std::int64_t>(p.Effectif) + (std::int64_t{1} << 32)); break;
      case 5: valeur = scpSecondes(p.DureeClasse); break;
      case 6: valeur = scpSecondes(p.DureeDedoublee); break;
      case 7: valeur = scpRang(ponderations, p.Ponderation); break;
      case 8: valeur = scpSecondes(p.DureeReduite); break;
      case 9: valeur = TServicesClassePrev::EffectifParGroupe(Base, l.ServicePere); break;
      case 10: valeur = scpSecondes(p.DureeClasse + p.DureeDedoublee + p.DureeReduite); break;
      default: break;
    }
    l.Cle = {valeur, scpRang(matieres, p.Matiere)};
    l.PositionMatiere = 0;
    if (!l.EstPere()) {
      TypeServiceClassePrev f;
      l.PositionMatiere = TServicesClassePrev::Lire(Base, l.Service, f) ? scpRang(matieres, f.Matiere) : 0;
    }
  }
  std::stable_sort(Lignes.begin(), Lignes.end(), [](const TLigneServiceClassePrev& a, const TLigneServiceClassePrev& b) {
    return std::tie(a.PositionClasse, a.Cle, a.ServicePere, a.PositionMatiere) <
           std::tie(b.PositionClasse, b.Cle, b.ServicePere, b.PositionMatiere);
  });
}

const TLigneServiceClassePrev* TInfosAffichageServiceClassePrev::Ligne(std::size_t position) const {
  return position >= 1 && position <= Lignes.size() ? &Lignes[position - 1] : nullptr;
}

bool TInfosAffichageServiceClassePrev::PereActif(const TLigneServiceClassePrev& ligne) const {
  TypeServiceClassePrev p;
  return TServicesClassePrev::Lire(Base, ligne.ServicePere, p) && p.Desactive == 0;
}

std::string TInfosAffichageServiceClassePrev::GetDiscipline(const TLigneServiceClassePrev& ligne) const {
  TypeServiceClassePrev s;
  if (ligne.AvecFils || !TServicesClassePrev::Lire(Base, ligne.Service, s)) return {};
  const std::string nom = TDiscipline::GetNom(Base, s.Discipline), libelle = TDiscipline::GetLibelle(Base, s.Discipline);
  return nom.empty() ? libelle : libelle + " (" + nom + ")";
}

std::string TInfosAffichageServiceClassePrev::TexteCellule(const TLigneServiceClassePrev& ligne,
                                                           std::uint8_t colonne) const {
  TypeServiceClassePrev s;
  if (!TServicesClassePrev::Lire(Base, ligne.Service, s)) return {};
  if (colonne == ColSCPMatiere) return (ligne.EstPere() ? "" : "  ") + TMatiere::GetCode(Base, s.Matiere);
  if (colonne == ColSCPDiscipline) return GetDiscipline(ligne);
  if (ligne.AvecFils || colonne == ColSCPActive) return {};
  switch (colonne) {
    case ColSCPModalite: return TexteModaliteRelationMatiereMEF(s.ModaliteDElection, true);
    case ColSCPEffectif: return std::to_string(s.Effectif);
    case ColSCPDureeClasse: return scpDuree(Base, s.DureeClasse, false);
    case ColSCPDureeReduite: return scpDuree(Base, s.DureeReduite, false);
    case ColSCPDureeDedoublee: return scpDuree(Base, s.DureeDedoublee, false);
    case ColSCPPonderation: return TPonderation::GetNom(Base, s.Ponderation);
    case ColSCPEffectifReduit: return std::to_string(TServicesClassePrev::EffectifParGroupe(Base, ligne.Service));
    case ColSCPDureeEleve: return scpDuree(Base, s.DureeClasse + s.DureeDedoublee + s.DureeReduite, true);
    default: return {};
  }
}

bool TInfosAffichageServiceClassePrev::EffectifEnRouge(const TLigneServiceClassePrev& ligne) const {
  TypeServiceClassePrev s;
  return !ligne.AvecFils && TServicesClassePrev::Lire(Base, ligne.Service, s) &&
         s.Effectif > TClassePrev::Effectif(Base, s.ClassePrev);
}

TFondSCP TInfosAffichageServiceClassePrev::Fond(const TLigneServiceClassePrev& ligne, std::uint8_t colonne) const {
  const bool actif = PereActif(ligne);
  if (actif && (ligne.AvecFils || (colonne == ColSCPMatiere && ligne.EstPere()))) return TFondSCP::Pere;
  if (actif && colonne != ColSCPDureeEleve && colonne != ColSCPEffectifReduit &&
      (colonne != ColSCPActive || ligne.EstPere()))
    return TFondSCP::Normal;
  return TFondSCP::Inactif;
}

bool TInfosAffichageServiceClassePrev::Appliquer(const std::function<bool(TResultatParCode**)>& travail) {
  TResultatParCode* r = nullptr;
  const TPositionGardee garde(TServicesClassePrev::Table(Base));
  const bool fait = EssayerDansTransaction(Base, [&] { return travail(&r); });
  if (!fait) {
    Servir().Bip();
    Servir().Information(r != nullptr ? r->Message() : std::string());
  }
  if (r != nullptr) Liberer(r);
  if (fait) Servir().SignalerModification();
  return fait;
}

bool TInfosAffichageServiceClassePrev::Editable(const TLigneServiceClassePrev& ligne, bool avecFils) {
  return !Consultation() && PereActif(ligne) && (avecFils || !ligne.AvecFils);
}

bool TInfosAffichageServiceClassePrev::Modifier(const TLigneServiceClassePrev& ligne, const char* ordre,
                                                const std::function<void(TOrdreDBReseauModal*)>& valeur) {
  return Appliquer([&](TResultatParCode** r) {
    return ExecuterSurArticleGenre(GenreServiceClassePrev, Base, ordre, ligne.Service, r, 0, valeur);
  });
}

bool TInfosAffichageServiceClassePrev::BasculerActif(const TLigneServiceClassePrev& ligne) {
  TypeServiceClassePrev s;
  if (Consultation() || !ligne.EstPere() || !TServicesClassePrev::Lire(Base, ligne.Service, s)) return false;
  const bool eteindre = s.Desactive == 0;
  if (!Modifier(ligne, "TOrdreModifierDesactiveServiceClassePrev",
                [eteindre](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, eteindre ? 1 : 0); }))
    return false;
  if (eteindre) Selection.clear();
  return true;
}

bool TInfosAffichageServiceClassePrev::EditerMatiere(const TLigneServiceClassePrev& ligne) {
  std::uint32_t matiere = 0;
  if (ligne.EstPere() || !Editable(ligne) || !Servir().ChoisirMatiere(matiere) || matiere == 0) return false;
  return Modifier(ligne, "TOrdreModifierMatiereServiceClassePrev",
                  [matiere](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, matiere); });
}

bool TInfosAffichageServiceClassePrev::EditerModalite(const TLigneServiceClassePrev& ligne) {
  std::uint32_t modalite = 0;
  if (!Editable(ligne) || !Servir().ChoisirModalite(modalite)) return false;
  return Modifier(ligne, "TOrdreModifierModaliteDElectionServiceClassePrev",
                  [modalite](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, modalite); });
}

bool TInfosAffichageServiceClassePrev::EditerDiscipline(const TLigneServiceClassePrev& ligne) {
  std::uint32_t discipline = 0;
  if (!Editable(ligne)) return false;
  const TPositionGardee garde(TDiscipline::Table(Base));
  if (!Servir().ChoisirDiscipline(discipline)) return false;
  return Modifier(ligne, "TOrdreModifierDisciplineServiceClassePrev",
                  [discipline](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, discipline); });
}

bool TInfosAffichageServiceClassePrev::EditerPonderation(const TLigneServiceClassePrev& ligne) {
  std::uint32_t ponderation = 0;
  if (!Editable(ligne)) return false;
  const TPositionGardee garde(TPonderation::Table(Base));
  if (!Servir().ChoisirPonderation(ponderation)) return false;
  return Modifier(ligne, "TOrdreModifierPonderationServiceClassePrev",
                  [ponderation](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, ponderation); });
}

bool TInfosAffichageServiceClassePrev::EditerEffectif(const TLigneServiceClassePrev& ligne,
                                                      const TSaisieCellule& saisie) {
  std::uint32_t valeur = 0;
  if (!Editable(ligne) || !saisie.Validee || !NombreSaisi(saisie.Texte, valeur)) return false;
  return Appliquer([&](TResultatParCode** r) {
    return ModifierEffectifServiceClassePrev(Base, ligne.Service, static_cast<std::int32_t>(valeur), r);
  });
}

bool TInfosAffichageServiceClassePrev::EditerDuree(const TLigneServiceClassePrev& ligne, std::uint8_t genre) {
  static constexpr const char* ordres[] = {"TOrdreModifierDureeClasseServiceClassePrev",
                                           "TOrdreModifierDureeReduiteServiceClassePrev",
                                           "TOrdreModifierDureeDedoubleeServiceClassePrev"};
  TypeServiceClassePrev s;
  if (genre > 2 || !Editable(ligne) || !TServicesClassePrev::Lire(Base, ligne.Service, s)) return false;
  const double actuelle = genre == 0 ? s.DureeClasse : genre == 1 ? s.DureeReduite : s.DureeDedoublee;
  TContexteApplication& contexte = *Base->Contexte();
  const std::int32_t pas =
      Servir().ChoisirPas("WinAffServiceClassePrevSelectionDuree", TOutilDuree::DureeVersPas(contexte, TDuree(actuelle)));
  if (pas < 0) return false;
  const double duree = TOutilDuree::PasVersDuree(contexte, pas).Valeur();
  return Modifier(ligne, ordres[genre], [duree](TOrdreDBReseauModal* o) {
    o->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(duree)));
  });
}

bool TInfosAffichageServiceClassePrev::Detailler(const TLigneServiceClassePrev& ligne) {
  TypeServiceClassePrev s;
  if (!ligne.EstPere() || !Editable(ligne, true) || !TServicesClassePrev::Lire(Base, ligne.Service, s)) return false;
  const int fois = ServicesClassePrevFils(Base, ligne.Service).empty() ? 2 : 1;
  return Appliquer([&](TResultatParCode** r) {
    for (int i = 0; i < fois; ++i)
      if (!CreerServiceClassePrev(Base, ligne.Service, s.ClassePrev, s.Matiere, s.ModaliteDElection, r)) return false;
    return true;
  });
}

bool TInfosAffichageServiceClassePrev::SupprimerSelection() {
  if (Consultation() || Selection.empty()) return false;
  const std::string question = scpTraduire(Selection.size() == 1 ? "WinAffServiceClassePrevSupprimerLeService"
                                                                 : "WinAffServiceClassePrevSupprimerLesServices");
  if (!Servir().Question(question, true)) return false;
  std::vector<std::uint32_t> fils;
  for (const std::uint32_t s : Selection) {
    TypeServiceClassePrev sc;
    if (TServicesClassePrev::Lire(Base, s, sc) && sc.EstPere == 0) fils.push_back(s);
  }
  if (fils.empty()) return false;
  return Appliquer([&](TResultatParCode** r) {
    for (const std::uint32_t s : fils)
      if (!SupprimerServiceClassePrev(Base, s, false, r)) return false;
    return true;
  });
}

std::string CodesMEFsDeServiceClassePrev(TNetBase* base, std::uint32_t service) {
  const auto rangs = scpRangs(TMEF::Table(base), scpIndexMEF);
  std::map<std::uint32_t, std::uint32_t> mefs;  // rank -> MEF
  for (const std::uint32_t relation : RelationsMatiereMefDuServiceClassePrev(base, service)) {
    TypeRelationMatiereMEF r;
    if (TRelationMatiereMEF::Lire(base, relation, r)) mefs.emplace(scpRang(rangs, r.MEF), r.MEF);
  }
  std::string texte;
  for (const auto& [rang, mef] : mefs) texte += (texte.empty() ? "" : ", ") + TMEF::GetCode(base, mef);
  return texte;
}

}  // namespace brevanor
