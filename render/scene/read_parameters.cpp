#include "read_parameters.h"

#include "number_text.h"
#include "top_edge.h"

// Each field is stored as soon as it is read, so a text that overflows leaves
// the fields before it new and the ones after it as they were.
void ReadParameters(SceneState& scene, const ParameterTexts& texts)
{
    scene.X1 = ReadNumber(texts.X1);
    scene.X2 = ReadNumber(texts.X2);
    scene.Y1 = ReadNumber(texts.Y1);
    scene.Y2 = ReadNumber(texts.Y2);
    scene.ObsLongit = 1.0;
    scene.ObsLatit = ReadNumber(texts.ObsLatit);
    scene.ObsDist = ReadNumber(texts.ObsDist);
    scene.SunLongit = ReadNumber(texts.SunLongit);
    scene.SunLatit = ReadNumber(texts.SunLatit);
}

void ReadScene(SceneState& scene, const ParameterTexts& texts, int viewWidth, int viewHeight)
{
    ReadParameters(scene, texts);
    scene.SetWindow(scene.X1, scene.X2, scene.Y1, scene.Y2, viewWidth, viewHeight);
    scene.SetViewer(scene.ObsLongit, scene.ObsLatit, scene.ObsDist);
    scene.SetSunDirection();
}

std::string SetY2(SceneState& scene, const ParameterTexts& texts, int imageWidth, int imageHeight)
{
    scene.X1 = ReadNumber(texts.X1);
    scene.X2 = ReadNumber(texts.X2);
    scene.Y1 = ReadNumber(texts.Y1);
    scene.Y2 = ComputeY2(scene.X1, scene.X2, scene.Y1, imageWidth, imageHeight);
    return FormatFixed2(scene.Y2);
}
