/*
 * Puts the stages of the bake into an ordered list of waves. The first wave turns sources into the
 * files that the game loads, later waves may need what earlier ones baked, and the checks come
 * last because they read baked scenes, templates and tables.
 */
#include "bake/Waves.h"

#include "bake/check/CheckStage.h"
#include "bake/check/TableCheckStage.h"
#include "bake/check/TranslationCheckStage.h"
#include "bake/data/DataStages.h"
#include "bake/models/ModelStage.h"
#include "bake/music/MusicStage.h"
#include "bake/navigation/NavigationStages.h"
#include "bake/sprites/SpriteStages.h"
#include "bake/terrain/TerrainStage.h"
#include "bake/video/VideoStage.h"

namespace bake {

std::vector<Wave> Waves() {
    // A stage that reads another's output belongs in a later wave: the translation check, for
    // instance, reads the baked table that the "text" stage of the first wave writes.
    return {
        {
            VideoStage(),
            MusicStage(),
            CopyStage("video", ".ogv"),
            CopyStage("music", ".ogg"),
            DescribedStage("scenes"),
            DescribedStage("templates"),
            DescribedStage("records"),
            DescribedStage("materials"),
            PlainDataStage("tables"),
            PlainDataStage("text"),
            CopyStage("shaders"),
            FontStage(),
            ModelStage(),
            CopyStage("models", ".glb"),
            SpriteStage(),
            SpriteVariantStage(),
            CopyStage("sprites", ".png"),
        },
        {TerrainStage()},
        {NavGeometryStage()},
        {NavMeshStage()},
        // It loads materials, which the next wave would take for those of the scene that it is checking.
        {ModelCheckStage()},
        {TableCheckStage(), TranslationCheckStage(), CheckStage()},
    };
}

}  // namespace bake
